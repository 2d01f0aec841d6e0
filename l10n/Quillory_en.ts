<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>About Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1 (build %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Cannot logout while the current operation is in progress.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Session has expired or your account has been used to login from another computer.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+54"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+25"/>
        <source>Picture %1 of %2</source>
        <translation>Picture %1 of %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>Next picture</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+75"/>
        <source>Connection lost</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>About Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>Go to the end</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Login or email</source>
        <translation>Login or email</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Required field</source>
        <translation>Required field</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>Download Server</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>Need help?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>SIGN IN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Go Offline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+25"/>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add-Ons</source>
        <translation>Add-Ons</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+16"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Storage Path</source>
        <translation>Storage Path</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>Select storage path</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>Show Welcome Screen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>No system tray on this desktop</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Qt Path</source>
        <translation>Qt Path</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>Select Qt folder</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>Download Server</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>Sync failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>Sync in progress, please wait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>DEFAULT VIDEO OPTIONS</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>Video Debug</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>Offscreen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Monitors</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Stereo 3D</source>
        <translation>Stereo 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>APPLY</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+61"/>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+52"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>Open Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>Minimize to tray</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>Quit Quillory</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>An internal error occured (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>Login could not be found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>email is verified</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>The account is blocked.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>The account is disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>Login already in use.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>Unknown REST error occured (%1).</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>The network is unavailable.</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>SDK Version Not Supported</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>UPDATE QUILLORY</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+160"/>
        <source>NEW QUILLORY</source>
        <translation>NEW QUILLORY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+34"/>
        <source>Browser install error</source>
        <translation>Browser install error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>The downloaded update is incomplete.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>Installing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>Uninstalling</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>Creating Project</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>Configuring Project</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>Removing Project</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>Do Not Close</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Create an account</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>Auto-detect...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>Send me news and updates</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>I accept the Terms of Use and the Privacy Policy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+44"/>
        <source>SUBMIT</source>
        <translation>SUBMIT</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Confirm your email</source>
        <translation>Confirm your email</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>We have sent a code to %1. Enter it below.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Welcome!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>Your account is ready.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>GET STARTED</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Go Offline</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+28"/>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installing</source>
        <translation>Installing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstalling</source>
        <translation>Uninstalling</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Removing</source>
        <translation>Removing</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Required at least %1 of free space.</source>
        <translation>Required at least %1 of free space.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>Not enough disk space.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>The list could not be loaded.</translation>
    </message>
</context>
<context>
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+13"/>
        <source>Install New Quillory Update?</source>
        <translation>Install New Quillory Update?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The new Quillory version required for flawless running of the latest SDK version</source>
        <translation>The new Quillory version required for flawless running of the latest SDK version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>LATER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALL</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+10"/>
        <source>Welcome to Quillory</source>
        <translation>Welcome to Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>GET STARTED</translation>
    </message>
</context>
</TS>
