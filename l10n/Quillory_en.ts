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
