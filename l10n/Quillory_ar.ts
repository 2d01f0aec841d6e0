<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>حول Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1 (الإصدار %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>خطوط Roboto مرخصة بموجب رخصة Apache، الإصدار 2.0. الأيقونات خاصة بـ Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AddOnsStoreView</name>
    <message>
        <location filename="../qml/asset/AddOnsStoreView.qml" line="+47"/>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>منذ الإصدار 2.17 تُنزَّل الأصول &lt;b&gt;مباشرةً من Add-On Store.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>يمكنك فتح حزم الأصول التي تم تنزيلها وفك ضغطها مباشرةً في المحرر.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>GO TO ADD-ON STORE</source>
        <translation>الانتقال إلى Add-On Store</translation>
    </message>
</context>
<context>
    <name>AddSdkDialog</name>
    <message>
        <location filename="../qml/sdk/AddSdkDialog.qml" line="+23"/>
        <source>Add SDK</source>
        <translation>إضافة SDK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Import SDK</source>
        <translation>استيراد SDK</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+6"/>
        <source>Edition</source>
        <translation>النسخة</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download size: %1</source>
        <translation>حجم التنزيل: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk size: %1</source>
        <translation>الحجم على القرص: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install folder</source>
        <translation>مجلد التثبيت</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the install folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <location filename="../qml/project/AddonDialog.qml" line="+19"/>
        <source>Add-ons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>اسحب إضافة متاحة إلى القائمة اليمنى لإضافتها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed add-ons</source>
        <translation>إدارة الإضافات المثبتة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No add-ons installed for %1 %2</source>
        <translation>لا توجد إضافات مثبتة لـ %1 %2</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+32"/>
        <source>Read more in the documentation</source>
        <translation>اقرأ المزيد في الوثائق</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+51"/>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>يأتي المحرر مع حزمة SDK ولا يُبنى من مشروعك.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>محرر Debug مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>شغّل &lt;b&gt;Configure&lt;/b&gt; للمشروع لنسخه مرة أخرى. لفتح محرر Release بدلاً منه، أوقف خيار &lt;b&gt;Debug&lt;/b&gt; في مربع الحوار &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>محرر Release مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>شغّل &lt;b&gt;Configure&lt;/b&gt; للمشروع لنسخه مرة أخرى. لتشغيل محرر Debug بدلاً منه، فعّل خيار &lt;b&gt;Debug&lt;/b&gt; في مربع الحوار &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>إصدار Debug مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>ابنِ المشروع في وضع Debug، أو أوقف خيار &lt;b&gt;Debug&lt;/b&gt; في مربع الحوار &lt;b&gt;Customize Run Options&lt;/b&gt; لتشغيل إصدار Release.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>إصدار Release مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>ابنِ المشروع في وضع Release، أو فعّل خيار &lt;b&gt;Debug&lt;/b&gt; في مربع الحوار &lt;b&gt;Customize Run Options&lt;/b&gt; لتشغيل إصدار Debug.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The application could not be started.</source>
        <translation>تعذّر تشغيل التطبيق.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>التطبيق غير موجود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build the project and try again.</source>
        <translation>ابنِ المشروع وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>لتغيير التطبيق الذي يُشغَّل، استخدم مربع الحوار &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المحرر مفقود: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>شغّل &lt;b&gt;Configure&lt;/b&gt; للمشروع لنسخه مرة أخرى.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>لم يُعثر على التطبيق المحدد في خيارات التشغيل: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>تحقق من الاسم في الحقل &lt;b&gt;Binary&lt;/b&gt;، أو أعد &lt;b&gt;Application&lt;/b&gt; إلى &lt;b&gt;Default&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>يوجد الخياران في مربع الحوار &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>لم يُعثر على الأمر &lt;b&gt;dotnet&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>تُشغَّل مشاريع C# عبر .NET. ثبّته وتحقق من وجود &lt;b&gt;dotnet&lt;/b&gt; في PATH ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>الملف موجود لكنه لم يبدأ: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>يُبلغ النظام: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>تحقق من صلاحيات الوصول إلى الملف، وتأكد من أنه غير مقفل من برنامج آخر أو محظور من برنامج مكافحة الفيروسات.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The world &lt;b&gt;%1&lt;/b&gt; cannot be opened: its name cannot be passed to the engine.</source>
        <translation>لا يمكن فتح العالم &lt;b&gt;%1&lt;/b&gt;: لا يمكن تمرير اسمه إلى المحرك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a world whose name holds no double quotes, command separators or control characters.</source>
        <translation>اختر عالمًا لا يحتوي اسمه على علامات اقتباس مزدوجة أو فواصل أوامر أو محارف تحكم.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please provide a project name</source>
        <translation>يرجى إدخال اسم المشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>اسم المشروع &quot;%1&quot; محجوز.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen.</source>
        <translation>يجوز أن يحتوي اسم المشروع على الأحرف والأرقام والمسافات والشرطات (-) والشرطات السفلية (_) فقط. لا يمكن أن يبدأ الاسم برقم أو شرطة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please provide project location path</source>
        <translation>يرجى إدخال مسار موقع المشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project location path is invalid</source>
        <translation>مسار موقع المشروع غير صالح</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>is of a version this Quillory does not know; try updating Quillory</source>
        <translation>من إصدار لا يعرفه Quillory هذا؛ جرّب تحديث Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>now holds another project</source>
        <translation>يحتوي الآن على مشروع آخر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds a project name that is not a valid file name</source>
        <translation>يحتوي على اسم مشروع ليس اسم ملف صالحًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is damaged, half edited or not a project file</source>
        <translation>تالف أو معدَّل جزئيًا أو ليس ملف مشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is missing</source>
        <translation>مفقود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>may not be read by you: see the permissions of the file and of its folder</source>
        <translation>لا يحق لك قراءته: راجع أذونات الملف ومجلده</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not a file Quillory can read: a link, a pipe, or too large</source>
        <translation>ليس ملفًا يستطيع Quillory قراءته: رابط أو أنبوب أو ملف كبير جدًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be written</source>
        <translation>لا يمكن الكتابة فيه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be read (error code %1)</source>
        <translation>لا يمكن قراءته (رمز الخطأ %1)</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/asset/AssetPresenter.cpp" line="+122"/>
        <source>Asset install error</source>
        <translation>خطأ في تثبيت الأصل</translation>
    </message>
    <message>
        <location line="+188"/>
        <location line="+5"/>
        <source>Sdk warning</source>
        <translation>تحذير SDK</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>لعرض هذا الأصل، عيّن SDK بالإصدار 2.15.1 أو أحدث بوصفه SDK الافتراضي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This asset is not supported by the default SDK.</source>
        <translation>لا يدعم SDK الافتراضي هذا الأصل.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/demo/DemoPresenter.cpp" line="+82"/>
        <source>Demo install error</source>
        <translation>خطأ في تثبيت العرض التوضيحي</translation>
    </message>
</context>
<context>
    <name>App::Launcher</name>
    <message>
        <location filename="../src/apps/browser/Launcher.cpp" line="+286"/>
        <source>Cannot write to the installation directory %1. Reinstall Quillory into a writable location.</source>
        <translation>تتعذّر الكتابة في مجلد التثبيت %1. أعد تثبيت Quillory في موقع قابل للكتابة.</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+64"/>
        <location line="+281"/>
        <source>BRAKMOR Quillory</source>
        <translation>BRAKMOR Quillory</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Quillory cannot lock its configuration folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>لا يستطيع Quillory قفل مجلد إعداداته %1، ولذلك لا يستطيع التأكد من أنه يعمل مرة واحدة فقط. تحقق من إمكانية الكتابة في المجلد، ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>لا يستطيع Quillory قفل مجلد بياناته %1، ولذلك لا يمكنه التأكد من أنه يعمل مرة واحدة فقط. تحقق من إمكانية الكتابة في المجلد، ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the file, and start Quillory again.</source>
        <translation>ترك تشغيل سابق لـ Quillory ملف القفل %1، ولا يستطيع Quillory إزالته. أزل الملف، ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another account&apos;s Quillory holds the lock file %1, so Quillory cannot make sure that it runs only once for you. Have the folder made writable for you alone, or remove the file once that Quillory has ended, and start Quillory again.</source>
        <translation>يحتفظ Quillory لحساب آخر بملف القفل %1، لذا لا يستطيع Quillory التأكد من أنه يعمل مرة واحدة فقط لك. اجعل المجلد قابلاً للكتابة لك وحدك، أو أزل الملف بعد انتهاء ذلك الـ Quillory، ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make sure that it runs only once. Remove it, and start Quillory again.</source>
        <translation>لا يستطيع Quillory استخدام ملف القفل %1، لأن في مكانه شيئًا غير ملف، ولذلك لا يستطيع التأكد من أنه يعمل مرة واحدة فقط. أزله، ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillory is already running for this user, and this start cannot reach it. Switch to the running Quillory, or quit it and start Quillory again.</source>
        <translation>يعمل Quillory بالفعل لهذا المستخدم، ولا يستطيع هذا التشغيل الوصول إليه. انتقل إلى Quillory قيد التشغيل، أو أغلقه ثم شغّل Quillory مرة أخرى.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Error occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>تعذّر الاتصال بالإنترنت. جارٍ التبديل إلى وضع العمل دون اتصال.</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>An update of Quillory was interrupted, and the installation in %1 could not be restored. Reinstall Quillory.</source>
        <translation>توقف تحديث Quillory قبل اكتماله، وتعذرت استعادة التثبيت في %1. أعد تثبيت Quillory.</translation>
    </message>
</context>
<context>
    <name>App::SamplePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sample/SamplePresenter.cpp" line="+276"/>
        <source>Cannot Run Sample</source>
        <translation>تعذّر تشغيل المثال</translation>
    </message>
</context>
<context>
    <name>App::SamplesPackPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackPresenter.cpp" line="+491"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="+169"/>
        <location line="+69"/>
        <location line="+15"/>
        <source>Samples Installation Error</source>
        <translation>خطأ في تثبيت الأمثلة</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+14"/>
        <source>Installing Samples</source>
        <translation>تثبيت الأمثلة</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The downloaded samples pack is %1, not %2 as asked for.</source>
        <translation>حزمة الأمثلة التي نُزّلت هي %1، وليست %2 كما طُلب.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The downloaded samples pack %1 could not be unpacked.</source>
        <translation>تعذّر فك حزمة الأمثلة %1 التي نُزّلت.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>تعذّر إلغاء تثبيت الأمثلة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>توجد حزمة بالمعرّف نفسه أو المسار نفسه.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>ملف البيان غير موجود أو يتعذّر الوصول إليه. تأكّد من وجود الملف ومن امتلاكك الأذونات اللازمة للوصول إليه.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid file format or the file is broken.</source>
        <translation>تنسيق الملف غير صالح أو الملف تالف.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>مجلد الأمثلة غير صالح. حزمة الأمثلة هذه مخصّصة لنظام تشغيل آخر.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>حدث خطأ أثناء تنزيل الأمثلة من الخادم البعيد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insufficient hard disk space.</source>
        <translation>مساحة القرص غير كافية.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 of free space is required.</source>
        <translation>يلزم توفّر %1 على الأقل من المساحة الحرة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>مجلد التثبيت الهدف غير متاح. تأكّد من وجود المجلد ومن امتلاكك أذونات كافية للوصول إليه.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Samples are already installed.</source>
        <translation>الأمثلة مثبّتة بالفعل.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-83"/>
        <source>The project %1 could not be queued for creation.</source>
        <translation>تعذّر إضافة المشروع %1 إلى قائمة الإنشاء.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was not deleted, so its samples pack is not installed again: another task of the project is running. Try again once it has ended.</source>
        <translation>لم يُحذف المشروع &lt;b&gt;%1&lt;/b&gt;، لذلك لن يُعاد تثبيت حزمة الأمثلة الخاصة به: هناك مهمة أخرى للمشروع قيد التشغيل. أعد المحاولة بعد انتهائها.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; could not be deleted completely, so its samples pack is not installed again.</source>
        <translation>تعذّر حذف المشروع &lt;b&gt;%1&lt;/b&gt; بالكامل، لذلك لن يُعاد تثبيت حزمة الأمثلة الخاصة به.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Cannot Open Editor</source>
        <translation>تعذّر فتح المحرر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>تعذّر تشغيل المشروع</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="+138"/>
        <source>This SDK is already added.</source>
        <translation>تمت إضافة SDK هذا بالفعل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SDK folder is invalid.</source>
        <translation>مجلد SDK غير صالح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK is intended for another OS.</source>
        <translation>SDK هذا مخصص لنظام تشغيل آخر.</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>لا يمكن تسجيل الخروج أثناء تنفيذ العملية الحالية.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>انتهت الجلسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>انتهت الجلسة أو استُخدم حسابك لتسجيل الدخول من حاسوب آخر.</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplatePresenter.cpp" line="+258"/>
        <location line="+225"/>
        <source>Download Template</source>
        <translation>تنزيل القالب</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+99"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Import Template</source>
        <translation>استيراد القالب</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+102"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>template</source>
        <translation>قالب</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 could not be downloaded.</source>
        <translation>تعذّر تنزيل %1 %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The download was stopped.</source>
        <translation>تم إيقاف التنزيل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <location filename="../src/internal/project/BuildKeys.cpp" line="+29"/>
        <location line="+1"/>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IG</source>
        <translation>IG</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IG + VR</source>
        <translation>IG + VR</translation>
    </message>
</context>
<context>
    <name>AssetDialog</name>
    <message>
        <location filename="../qml/project/AssetDialog.qml" line="+16"/>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available asset to the right list to add it.</source>
        <translation>اسحب أصلًا متاحًا إلى القائمة اليمنى لإضافته.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed assets</source>
        <translation>إدارة الأصول المثبتة</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <location filename="../qml/asset/AssetView.qml" line="+51"/>
        <source>ASSET STORE</source>
        <translation>Asset Store</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Installed</source>
        <translation>المثبّتة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Available</source>
        <translation>المتاحة</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <location filename="../qml/project/BaseDelegate.qml" line="+72"/>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <location filename="../qml/project/ConfigureProjectDialog.qml" line="+24"/>
        <source>Configure Project</source>
        <translation>تهيئة المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE PROJECT</source>
        <translation>تهيئة المشروع</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>ستتم ترقية المشروع إلى إصدار SDK المحدد</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <location filename="../qml/project/CopyDemoDialog.qml" line="+16"/>
        <source>Copy %1 as Project</source>
        <translation>نسخ %1 كمشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <location filename="../qml/project/CreateProjectDialog.qml" line="+12"/>
        <source>Create New Project</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, &lt;a href=&quot;templates&quot;&gt;go to the Templates tab&lt;/a&gt;.</source>
        <translation>في إصدارات SDK ‏2.21 وما بعدها لا تُنشأ المشاريع إلا من قالب. لاختيار قالب، &lt;a href=&quot;templates&quot;&gt;انتقل إلى تبويب القوالب&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <location filename="../qml/project/CrossOsBadge.qml" line="+11"/>
        <source>FOREIGN OS</source>
        <translation>نظام تشغيل آخر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>متعدد الأنظمة</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <location filename="../qml/project/CrossOsChoiceDialog.qml" line="+14"/>
        <source>Keep Cross-OS Support?</source>
        <translation>هل تريد الإبقاء على دعم الأنظمة المتعددة؟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>يدعم هذا المشروع أنظمة تشغيل متعددة. ستؤدي إعادة التهيئة إلى تحديث ملفات نظام التشغيل الحالي. هل تريد الإبقاء على دعم الأنظمة المتعددة؟&lt;p&gt;&lt;b&gt;الإبقاء&lt;/b&gt;: يحدّث ملفات نظام التشغيل الحالي ويضع علامة على ملفات نظام التشغيل الآخر بأنها تحتاج إلى ترقية.&lt;/p&gt;&lt;p&gt;&lt;b&gt;الإزالة&lt;/b&gt;: يزيل ملفات نظام التشغيل الآخر ويحوّل المشروع إلى تهيئة لنظام واحد.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DROP CROSS-OS</source>
        <translation>إزالة الدعم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP CROSS-OS</source>
        <translation>الإبقاء على الدعم</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <location filename="../qml/project/CrossOsNeedsUpgradeDialog.qml" line="+7"/>
        <source>Cross-OS Upgrade Required</source>
        <translation>يلزم ترقية النظام المتعدد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>يتطلب هذا المشروع متعدد الأنظمة ترقية لنظام التشغيل الحالي.</translation>
    </message>
</context>
<context>
    <name>CrossOsUpgradePopup</name>
    <message>
        <location filename="../qml/project/CrossOsUpgradePopup.qml" line="+19"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
</context>
<context>
    <name>DocPage</name>
    <message>
        <location filename="../qml/doc/DocPage.qml" line="+13"/>
        <source>ONLINE DOCS</source>
        <translation>الوثائق عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guides, references and API documentation of the engine, always up to date.</source>
        <translation>أدلة ومراجع ووثائق API الخاصة بالمحرك، محدّثة دائمًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OFFLINE DOCS</source>
        <translation>الوثائق دون اتصال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>النسخة دون اتصال لقطة من الوثائق عبر الإنترنت بتنسيق CHM (قد تحتاج إلى تثبيت عارض).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORUM</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions and answers of the developer community.</source>
        <translation>أسئلة مجتمع المطورين وأجوبته.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DISCORD SERVER</source>
        <translation>خادم Discord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat with other developers and the engine team.</source>
        <translation>تحدّث مع المطورين الآخرين ومع فريق المحرك.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PRIVATE SUPPORT</source>
        <translation>الدعم الخاص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the support team about your own project.</source>
        <translation>اسأل فريق الدعم عن مشروعك الخاص.</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+60"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <location filename="../qml/demo/EmptyCardView.qml" line="+10"/>
        <location line="+7"/>
        <source>NO DEMOS</source>
        <translation>لا توجد عروض توضيحية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You do not have any demos installed yet.</source>
        <translation>لم تثبّت أي عروض توضيحية بعد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>لا توجد عروض توضيحية متاحة لـ SDK الافتراضي. جرّب اختيار إصدار SDK آخر.</translation>
    </message>
    <message>
        <location filename="../qml/project/EmptyCardView.qml" line="+11"/>
        <location line="+11"/>
        <source>NO PROJECTS</source>
        <translation>لا توجد مشاريع</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not have projects yet.</source>
        <translation>ليس لديك مشاريع بعد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To start working, you can:</source>
        <translation>للبدء، يمكنك:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ إنشاء مشروع جديد (يجب أن يكون لديك SDK مثبت).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ إضافة مشروع موجود من القرص المحلي (بعد ذلك يمكن الوصول إليه من هنا بسهولة للتحرير أو الترقية أو غيرها).</translation>
    </message>
</context>
<context>
    <name>FooterButton</name>
    <message>
        <location filename="../qml/project/FooterButton.qml" line="+73"/>
        <source>%1 Options</source>
        <translation>خيارات %1</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <location filename="../qml/project/ForeignOsDetectedDialog.qml" line="+19"/>
        <source>Foreign OS Project</source>
        <translation>مشروع من نظام آخر</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>أُنشئ هذا المشروع على &lt;b&gt;%1&lt;/b&gt;. هل تريد ترقيته ليدعم نظامي التشغيل كليهما؟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>سيتم تنزيل %1 (%2) إلى مسار &lt;b&gt;التخزين&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>لا يتوفر BRAKMOR SDK لهذا النظام لبناء المشروع. ثبّت إصدار SDK المطابق أو نزّله أولًا.</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+26"/>
        <source>Picture %1 of %2</source>
        <translation>الصورة %1 من %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>الصورة السابقة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>الصورة التالية</translation>
    </message>
</context>
<context>
    <name>GridProjectDelegate</name>
    <message>
        <location filename="../qml/project/GridProjectDelegate.qml" line="+95"/>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make Cross-OS</source>
        <translation>جعله متعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Cross-OS</source>
        <translation>ترقية تعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Open Editor</source>
        <translation>فتح المحرر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Code IDE</source>
        <translation>فتح بيئة التطوير</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>GridTaskDelegate</name>
    <message>
        <location filename="../qml/project/GridTaskDelegate.qml" line="+111"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+81"/>
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>حول Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <location filename="../qml/project/ImportProjectPopup.qml" line="+42"/>
        <source>Float</source>
        <translation>مفردة (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double</source>
        <translation>مزدوجة (double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;دقة غير معروفة&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Project location path is invalid</source>
        <translation>مسار موقع المشروع غير صالح</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Project</source>
        <translation>استيراد مشروع</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Project path</source>
        <translation>مسار المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project file</source>
        <translation>اختر ملف المشروع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project File (*%1)</source>
        <translation>ملف المشروع (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <translation>النسخة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMPORT PROJECT</source>
        <translation>استيراد المشروع</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This folder holds no project file (*%1). Choose the project&apos;s folder or its project file.</source>
        <translation>لا يحتوي هذا المجلد على ملف مشروع (*%1). اختر مجلد المشروع أو ملف المشروع الخاص به.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Binary</source>
        <translation>ثنائية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-Channel</source>
        <translation>لكل قناة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluation Kit</source>
        <translation>نسخة تقييمية</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This folder holds several project files. Choose one of them.</source>
        <translation>يحتوي هذا المجلد على عدة ملفات مشاريع. اختر واحدًا منها.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a project file (*%1) or the folder that holds it.</source>
        <translation>اختر ملف مشروع (*%1) أو المجلد الذي يحتويه.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>InstallSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstallSdkCard.qml" line="+30"/>
        <source>RESUME</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TRY AGAIN</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>InstalledSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstalledSdkCard.qml" line="+35"/>
        <source>Default SDK</source>
        <translation>SDK الافتراضي</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RESUME</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OPEN FOLDER</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <location filename="../qml/template/LazyCombobox.qml" line="+182"/>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <location filename="../qml/project/ListProjectDelegate.qml" line="+175"/>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>يمكن ترقية المشروع. ننصح بعمل نسخة احتياطية قبل الترقية لأنه لا يمكن التراجع عنها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>أُنشئ هذا المشروع على نظام تشغيل آخر. فعّل دعم تعدد الأنظمة لبنائه وتشغيله هنا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>يحتاج هذا المشروع متعدد الأنظمة إلى ترقية لنظام التشغيل الحالي قبل تشغيله.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>تهيئة وترقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAKE CROSS-OS</source>
        <translation>جعله متعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UPGRADE CROSS-OS</source>
        <translation>ترقية تعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>FOREIGN OS</source>
        <translation>نظام تشغيل آخر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>متعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Open Editor</source>
        <translation>فتح المحرر</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+18"/>
        <source>%1 Options</source>
        <translation>خيارات %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Open Code IDE</source>
        <translation>فتح بيئة التطوير</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>ListTaskDelegate</name>
    <message>
        <location filename="../qml/project/ListTaskDelegate.qml" line="+146"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>الانتقال إلى النهاية</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Login or email</source>
        <translation>اسم المستخدم أو البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Required field</source>
        <translation>حقل مطلوب</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>خادم التنزيل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>هل تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>ليس لديك حساب؟ &lt;a href=&quot;signup&quot;&gt;أنشئ حسابًا&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+57"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <location filename="../qml/project/MigrateProjectDialog.qml" line="+60"/>
        <source>Upgrade Project</source>
        <translation>ترقية المشروع</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You are going to upgrade the project to &lt;b&gt;</source>
        <translation>أنت على وشك ترقية المشروع إلى &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later.</source>
        <translation>&lt;/b&gt;. لن تتمكن من التراجع عن هذه العملية أو إعادة المشروع إلى إصدار أقدم لاحقًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>يُرجى ملاحظة أن بعض المكونات الإضافية أو الإضافات قد تصبح غير متاحة أو تعمل بشكل غير صحيح.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>القالب المطلوب لترقية مشروعك غير متاح دون اتصال. سيُنزَّل تلقائيًا إلى &lt;b&gt;مسار تثبيت القوالب&lt;/b&gt; أثناء عملية الترقية. يُرجى الاتصال بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>القالب %1 (%2) مطلوب. سيُنزَّل تلقائيًا إلى &lt;b&gt;مسار تثبيت القوالب&lt;/b&gt; أثناء ترقية المشروع.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Make Backup</source>
        <translation>إنشاء نسخة احتياطية</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Backup Location</source>
        <translation>موقع النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Backup Path</source>
        <translation>مسار النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Migrate Content</source>
        <translation>ترحيل المحتوى</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patch Project Files</source>
        <translation>تصحيح ملفات المشروع</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About patching project files</source>
        <translation>حول تصحيح ملفات المشروع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE PROJECT</source>
        <translation>ترقية المشروع</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <location filename="../qml/project/MigrationProblemsDialog.qml" line="+23"/>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>تعرّف في الوثائق على كيفية إصلاح مشكلات الترحيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask for help in our Discord chat</source>
        <translation>اطلب المساعدة في دردشة Discord الخاصة بنا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>الاتصال بالدعم</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Project Migration Problems</source>
        <translation>مشكلات ترحيل المشروع</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;تحذير!&lt;/b&gt; تم ترحيل المشروع مع وجود أخطاء.&lt;br&gt;ربما لم تتم ترقية بعض ملفات المشروع.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An upgrade script did not finish successfully.</source>
        <translation>لم يكتمل أحد نصوص الترقية بنجاح.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>ERRORS</source>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>...and %1 more.</source>
        <translation>...و%1 أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>See the migration logs for details:</source>
        <translation>راجع سجلات الترحيل لمعرفة التفاصيل:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A backup of the original project was saved to %1.</source>
        <translation>تم حفظ نسخة احتياطية من المشروع الأصلي في %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TROUBLESHOOTING</source>
        <translation>استكشاف الأخطاء وإصلاحها</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>MissingRunFilesDialog</name>
    <message>
        <location filename="../qml/project/MissingRunFilesDialog.qml" line="+43"/>
        <source>Project Files Missing</source>
        <translation>ملفات المشروع مفقودة</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>They come from its SDK, %1, which is not installed. &lt;b&gt;Upgrade&lt;/b&gt; moves the project to an installed SDK and copies them from there.</source>
        <translation>تأتي من حزمة SDK الخاصة به، %1، وهي غير مثبتة. تنقل &lt;b&gt;ترقية&lt;/b&gt; المشروع إلى حزمة SDK مثبتة وتنسخها منها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the &lt;b&gt;SDKs&lt;/b&gt; page, then run &lt;b&gt;Configure&lt;/b&gt;.</source>
        <translation>تأتي من حزمة SDK الخاصة به، %1، وهي غير مثبتة، ولا توجد حزمة SDK مثبتة يمكنها استقبال المشروع. ثبّت حزمة SDK الخاصة به من صفحة &lt;b&gt;حزم SDK&lt;/b&gt;، ثم شغّل &lt;b&gt;تهيئة&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Configure&lt;/b&gt; copies them again from its SDK.</source>
        <translation>يعيد &lt;b&gt;تهيئة&lt;/b&gt; نسخها من حزمة SDK الخاصة به.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; lacks files that it needs to run, such as %2.</source>
        <translation>يفتقد المشروع &lt;b&gt;%1&lt;/b&gt; ملفات يحتاجها للتشغيل، مثل %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SHOW SDKs</source>
        <translation>عرض حزم SDK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+24"/>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add-ons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <location filename="../qml/main/NavigationTable.js" line="+70"/>
        <source>SDKs</source>
        <translation>حزم SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Demos</source>
        <translation>العروض التوضيحية</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Docs</source>
        <translation>الوثائق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Samples</source>
        <translation>أمثلة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script</source>
        <translation>البرمجة النصية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3rd Party</source>
        <translation>جهات خارجية</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Projects</source>
        <translation>المشاريع</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Samples Packs</source>
        <translation>حزم الأمثلة</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <location filename="../qml/sdk/NewSdkBanner.qml" line="+32"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>يتوفر الإصلاح العاجل %1 لـ SDK.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>يتوفر SDK %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WHAT&apos;S NEW</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <location filename="../qml/sdk/NewSdkPopup.qml" line="+11"/>
        <source>New SDK available</source>
        <translation>يتوفر SDK جديد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>يتوفر الإصلاح العاجل %1 لـ SDK.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>يتوفر SDK %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHAT&apos;S NEW</source>
        <translation>ما الجديد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <location filename="../qml/asset/NoAssetsCard.qml" line="+11"/>
        <location line="+7"/>
        <source>NO ASSETS</source>
        <translation>لا توجد أصول</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You don&apos;t have any assets yet.</source>
        <translation>ليس لديك أي أصول بعد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can get new assets in &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>يمكنك الحصول على أصول جديدة من &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: انقر زر GET على موقع Asset Store، وسيصبح الأصل المحدد متاحًا في علامة التبويب هذه للتنزيل والاستخدام.</translation>
    </message>
</context>
<context>
    <name>OfflineDocCard</name>
    <message>
        <location filename="../qml/doc/OfflineDocCard.qml" line="+67"/>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>OpenOnDesktop</name>
    <message>
        <location filename="../src/apps/browser/app/desktop/OpenOnDesktop.h" line="+18"/>
        <source>Error occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be opened.</source>
        <translation>تعذر فتح &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+17"/>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Storage Path</source>
        <translation>مسار التخزين</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>اختر مسار التخزين</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>إظهار شاشة الترحيب</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>الإغلاق إلى علبة النظام</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>لا توجد علبة نظام على سطح المكتب هذا</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qt Path</source>
        <translation>مسار Qt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>اختر مجلد Qt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Download Server</source>
        <translation>خادم التنزيل</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>فشلت المزامنة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>جارٍ المزامنة، يرجى الانتظار</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>خيارات الفيديو الافتراضية</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>API</source>
        <translation>واجهة الرسوميات</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>تصحيح الفيديو</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>خارج الشاشة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Monitors</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Stereo 3D</source>
        <translation>ستيريو ثلاثي الأبعاد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <location filename="../qml/package/PackageCard.qml" line="+88"/>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copy as Project</source>
        <translation>نسخ كمشروع</translation>
    </message>
</context>
<context>
    <name>PackageChoiceDialog</name>
    <message>
        <location filename="../qml/project/PackageChoiceDialog.qml" line="+68"/>
        <source>AVAILABLE</source>
        <translation>المتاحة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IN USE</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>PackageDetailView</name>
    <message>
        <location filename="../qml/package/PackageDetailView.qml" line="+88"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OPEN FOLDER</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Requirements</source>
        <translation>متطلبات النظام</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>COPY AS PROJECT</source>
        <translation>نسخ كمشروع</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+66"/>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <location filename="../qml/project/PluginDialog.qml" line="+67"/>
        <source>Plugins</source>
        <translation>المكونات الإضافية</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Required by %1</source>
        <translation>مطلوب من %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected SDK offers no plugins.</source>
        <translation>لا تقدّم حزمة SDK المحددة أي مكونات إضافية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+153"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <location filename="../qml/project/ProjectBaseDialog.qml" line="+258"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>يجب أن يكون اسم المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>يجب أن يكون مورّد المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>لا يمكن أن يطابق اسم المكوّن الإضافي اسم مكوّن إضافي نموذجي موجود</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Cross-OS Project</source>
        <translation>مشروع متعدد الأنظمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This project is configured for multiple operating systems.</source>
        <translation>هذا المشروع مهيأ لأنظمة تشغيل متعددة.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>إزالة دعم الأنظمة المتعددة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Project Name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+5"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>APPLICATION</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Template</source>
        <translation>القالب</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This SDK and template allow no API that can be built on this operating system. Choose another SDK or template.</source>
        <translation>لا تتيح حزمة SDK هذه والقالب أي واجهة API يمكن بناؤها على نظام التشغيل هذا. اختر حزمة SDK أو قالبًا آخر.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEATURES</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Component System</source>
        <translation>نظام المكوّنات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>مولّد بيئات التشغيل من سطر الأوامر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Build Tool</source>
        <translation>أداة البناء من سطر الأوامر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed ووضع بلا واجهة</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>أدوات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Template Editor Plugin</source>
        <translation>مكوّن محرّر من قالب</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Template Engine Plugin</source>
        <translation>مكوّن محرك من قالب</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plugins</source>
        <translation>المكونات الإضافية</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add-ons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ProjectFolderLine</name>
    <message>
        <location filename="../qml/project/ProjectFolderLine.qml" line="+25"/>
        <source>Folder: %1</source>
        <translation>المجلد: %1</translation>
    </message>
</context>
<context>
    <name>ProjectTexts</name>
    <message>
        <location filename="../qml/project/ProjectTexts.js" line="+6"/>
        <source>&lt;b&gt;QUILLORY 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</source>
        <translation>&lt;b&gt;لا يدعم QUILLORY 2 إصدار هذا المشروع&lt;/b&gt;، لذا قد تحدث أخطاء عند تشغيله. استخدم Quillory 1.9.* أو اتبع &lt;a href=&quot;%1&quot;&gt;التعليمات&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;ملفات مهمة في المشروع مفقودة.&lt;/b&gt;&lt;br&gt;لاستعادتها، اختر إصدار SDK المناسب في نافذة &lt;b&gt;تهيئة المشروع&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Created with %n problem(s)</source>
        <translation>
            <numerusform>أُنشئ مع %n مشكلة</numerusform>
            <numerusform>أُنشئ مع مشكلة واحدة</numerusform>
            <numerusform>أُنشئ مع مشكلتين</numerusform>
            <numerusform>أُنشئ مع %n مشكلات</numerusform>
            <numerusform>أُنشئ مع %n مشكلة</numerusform>
            <numerusform>أُنشئ مع %n مشكلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Configured with %n problem(s)</source>
        <translation>
            <numerusform>كُوّن مع %n مشكلة</numerusform>
            <numerusform>كُوّن مع مشكلة واحدة</numerusform>
            <numerusform>كُوّن مع مشكلتين</numerusform>
            <numerusform>كُوّن مع %n مشكلات</numerusform>
            <numerusform>كُوّن مع %n مشكلة</numerusform>
            <numerusform>كُوّن مع %n مشكلة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <location filename="../qml/project/ProjectView.qml" line="+249"/>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>No suitable SDKs</source>
        <translation>لا توجد حزم SDK مناسبة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>ليس لديك SDK مناسب لترقية المشروع</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Other OS Needs Upgrade</source>
        <translation>نظام التشغيل الآخر يحتاج إلى ترقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>تم تحديث ملفات نظام التشغيل هذا. افتح المشروع على نظام التشغيل الآخر لمزامنة ملفاته وتحديثها.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CREATE NEW</source>
        <translation>إنشاء جديد</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADD EXISTING</source>
        <translation>إضافة موجود</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cards</source>
        <translation>بطاقات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>فتح Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>تصغير إلى منطقة الإشعارات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>إنهاء Quillory</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>حدث خطأ داخلي (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>تعذّر العثور على اسم المستخدم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;بيانات اعتماد غير صالحة&lt;/b&gt;&lt;br/&gt;تأكد من صحة اسم المستخدم وكلمة المرور ومن أن </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>البريد الإلكتروني مؤكَّد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>الحساب محظور.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>الحساب معطَّل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;البريد الإلكتروني مستخدم بالفعل&lt;/b&gt;&lt;br/&gt;جرّب عنوان بريد إلكتروني آخر.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;الرمز غير صحيح&lt;/b&gt;&lt;br/&gt; انسخ الرمز من البريد الذي تلقيته وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>اسم المستخدم مستخدم بالفعل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>حدث خطأ REST غير معروف (%1).</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>الشبكة غير متاحة.</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>إصدار SDK غير مدعوم</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>إصدار SDK هذا أحدث مما يدعمه هذا الإصدار من Quillory. حدّث Quillory أولاً، أو تابع بالإصدار الحالي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>تحديث Quillory</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+164"/>
        <source>NEW QUILLORY</source>
        <translation>Quillory جديد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>حدّث الآن</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+11"/>
        <location line="+26"/>
        <source>Browser install error</source>
        <translation>خطأ في تثبيت Quillory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>التحديث الذي تم تنزيله غير مكتمل.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The update could not be installed.</source>
        <translation>تعذر تثبيت التحديث.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/addon/AddonPresenter.cpp" line="+71"/>
        <source>Addon install error</source>
        <translation>خطأ في تثبيت الإضافة</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/doc/DocPresenter.cpp" line="+77"/>
        <source>Documentation install error</source>
        <translation>خطأ في تثبيت الوثائق</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="-34"/>
        <source>The downloaded package could not be unpacked.</source>
        <translation>تعذّر فك ضغط الحزمة التي تم تنزيلها.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>التنزيل أكبر من حجم الحزمة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not enough disk space.</source>
        <translation>لا توجد مساحة كافية على القرص.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service refused the download: %1</source>
        <translation>رفضت الخدمة التنزيل: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Import SDK</source>
        <translation>استيراد SDK</translation>
    </message>
    <message>
        <location line="+197"/>
        <location line="+12"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The SDK is currently in use by one or more projects and cannot be upgraded or uninstalled.</source>
        <translation>SDK قيد الاستخدام حاليًا في مشروع واحد أو أكثر، ولا يمكن ترقيته أو إلغاء تثبيته.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>يجري حاليًا تثبيت SDK أو ترقيته أو إلغاء تثبيته. يرجى الانتظار حتى تكتمل العملية.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Install SDK</source>
        <translation>تثبيت SDK</translation>
    </message>
    <message>
        <location line="+343"/>
        <source>SDK install error</source>
        <translation>خطأ في تثبيت SDK</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/tools/ToolsPresenter.cpp" line="+110"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Tool install error</source>
        <translation>خطأ في تثبيت الأداة</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 مثبّت بالفعل. ألغِ تثبيته لتنزيل إصدار آخر.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>يجري بالفعل تنزيل إصدار آخر من %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="+57"/>
        <source>Default IDE</source>
        <translation>بيئة التطوير الافتراضية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/CreationFailureText.cpp" line="+16"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+105"/>
        <location line="+19"/>
        <source>Target project location is unavailable.</source>
        <translation>موقع المشروع المستهدف غير متاح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project folder is not empty or is in use.</source>
        <translation>مجلد المشروع غير فارغ أو قيد الاستخدام.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK the project needs is not installed.</source>
        <translation>حزمة SDK التي يحتاجها المشروع غير مثبتة.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project request is not valid.</source>
        <translation>طلب المشروع غير صالح.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The SDK or template the project needs is not offered.</source>
        <translation>حزمة SDK أو القالب الذي يحتاجه المشروع غير معروض.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK or template the project needs could not be installed: %1</source>
        <translation>تعذّر تثبيت حزمة SDK أو القالب الذي يحتاجه المشروع: %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>The download the project needed was stopped.</source>
        <translation>تم إيقاف التنزيل الذي احتاجه المشروع.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The project file could not be read as it stands now: %1. Nothing in the project folder was changed.</source>
        <translation>تعذّرت قراءة ملف المشروع بحالته الحالية: %1. لم يتغير شيء في مجلد المشروع.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The samples pack the project is made from is being removed.</source>
        <translation>تجري إزالة حزمة الأمثلة التي يُنشأ منها المشروع.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from is neither downloaded nor being downloaded.</source>
        <translation>حزمة الأمثلة التي يُنشأ منها المشروع غير منزّلة ولا يجري تنزيلها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from could not be downloaded or unpacked.</source>
        <translation>تعذّر تنزيل حزمة الأمثلة التي يُنشأ منها المشروع أو فك ضغطها.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The SDK or template the project needs could not be downloaded.</source>
        <translation>تعذّر تنزيل حزمة SDK أو القالب الذي يحتاجه المشروع.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded template could not be added.</source>
        <translation>تعذّرت إضافة القالب الذي تم تنزيله.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK or template the project needs is being removed.</source>
        <translation>تتم إزالة حزمة SDK أو القالب الذي يحتاجه المشروع.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be completed; the project was not changed.</source>
        <translation>تعذّر إكمال النسخ الاحتياطي؛ لم يتم تغيير المشروع.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project files could not be written; nothing was kept.</source>
        <translation>تعذّرت كتابة ملفات المشروع؛ لم يُحتفظ بشيء.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be updated completely; its previous project file was kept.</source>
        <translation>تعذّر تحديث المشروع بالكامل؛ تم الاحتفاظ بملف المشروع السابق.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectMigration.cpp" line="+26"/>
        <source>Content Migration Log</source>
        <translation>سجل ترحيل المحتوى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Migration Log</source>
        <translation>سجل ترحيل الشيفرة المصدرية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Migration Log</source>
        <translation>سجل ترحيل القالب</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>C++ Files</source>
        <translation>ملفات C++</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VS Code Files</source>
        <translation>ملفات VS Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.csproj Files</source>
        <translation>ملفات ‎.csproj</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPlugins.cpp" line="+130"/>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>يوجد بالفعل مكوّن إضافي بالاسم والمورّد اللذين أدخلتهما.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+35"/>
        <source>invalid format, try updating Quillory</source>
        <translation>تنسيق غير صالح، حاول تحديث Quillory</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>this project is already added</source>
        <translation>هذا المشروع مضاف بالفعل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <translation>لا يمكن قراءة الملف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>error code %1</source>
        <translation>رمز الخطأ %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+97"/>
        <source>These projects inside the project&apos;s folder were left as they are, with all their files:%1</source>
        <translation>تُركت هذه المشاريع الموجودة داخل مجلد المشروع كما هي، مع جميع ملفاتها:%1</translation>
    </message>
    <message>
        <location line="+503"/>
        <source>new version: %1</source>
        <translation>النسخة الجديدة: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+40"/>
        <source>Project Creation Failed</source>
        <translation>فشل إنشاء المشروع</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The project in &lt;b&gt;%1&lt;/b&gt; could not be added: %2</source>
        <translation>تعذّرت إضافة المشروع في &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Project Created with Problems</source>
        <translation>تم إنشاء المشروع مع مشكلات</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was created with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع مشكلة واحدة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع مشكلتين؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلات؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم إنشاء المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Project Configured with Problems</source>
        <translation>تم تكوين المشروع مع مشكلات</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was configured with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع مشكلة واحدة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع مشكلتين؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلات؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>تم تكوين المشروع &lt;b&gt;%1&lt;/b&gt; مع %n مشكلة؛ يوضح السجل ما الذي فشل: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+2"/>
        <source>Your Changes Were Kept</source>
        <translation>تم الاحتفاظ بتغييراتك</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+41"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours and stand where the program places a file; they were left as they are, with what they hold, and the program&apos;s versions were written beside them:%2</source>
        <translation>مجلدات &lt;b&gt;%1&lt;/b&gt; هذه مجلداتك، وتقع حيث يضع البرنامج ملفًا؛ وقد تُركت كما هي بما تحتويه، وكُتبت نسخ البرنامج بجانبها:%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours; they were left as they are, and the program&apos;s versions were written beside them:%2</source>
        <translation>روابط &lt;b&gt;%1&lt;/b&gt; هذه روابطك؛ وقد تُركت كما هي، وكُتبت نسخ البرنامج بجانبها:%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; that you changed were left as they are; the program&apos;s versions were written beside them:%2</source>
        <translation>تُركت ملفات &lt;b&gt;%1&lt;/b&gt; هذه التي غيّرتها كما هي؛ وكُتبت نسخ البرنامج بجانبها:%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours, and were left with what they hold where the program would have removed them:%2</source>
        <translation>مجلدات &lt;b&gt;%1&lt;/b&gt; هذه مجلداتك، وقد تُركت بما تحتويه حيث كان البرنامج سيحذفها:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>روابط &lt;b&gt;%1&lt;/b&gt; هذه روابطك، وقد تُركت حيث كان البرنامج سيحذفها:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours: the program makes one there only where none stands, so they stay yours, with what you put in them:%2</source>
        <translation>مجلدات &lt;b&gt;%1&lt;/b&gt; هذه مجلداتك: لا ينشئ البرنامج مجلدًا هناك إلا حيث لا يوجد مجلد، لذا تبقى لك بما وضعته فيها:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>روابط &lt;b&gt;%1&lt;/b&gt; هذه روابطك: لا يضع البرنامج روابطه هناك إلا حيث لا يوجد شيء، ولم يكتب فوقها شيئًا:%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>ملفات &lt;b&gt;%1&lt;/b&gt; هذه ملفاتك: لا يضع البرنامج ملفاته هناك إلا حيث لا يوجد شيء، ولم يكتب فوقها شيئًا:%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The configuration added these folders to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>أضاف الإعداد إلى &lt;b&gt;%1&lt;/b&gt; هذه المجلدات التي لم تكن فيه:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration added these links to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>أضاف الإعداد إلى &lt;b&gt;%1&lt;/b&gt; هذه الروابط التي لم تكن فيه:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-511"/>
        <source>These projects inside the deleted folder stay, with the folders that hold them:%1</source>
        <translation>تبقى هذه المشاريع الموجودة داخل المجلد المحذوف، مع المجلدات التي تحتويها:%1</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Other Projects Kept</source>
        <translation>أُبقيت المشاريع الأخرى</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-16"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>ملفات &lt;b&gt;%1&lt;/b&gt; هذه ملفاتك، وقد تُركت حيث كان البرنامج سيحذفها:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+164"/>
        <source>Files Added to the Project</source>
        <translation>ملفات أُضيفت إلى المشروع</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+12"/>
        <source>The configuration added these files to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>أضاف الإعداد إلى &lt;b&gt;%1&lt;/b&gt; هذه الملفات التي لم تكن فيه:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+57"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+101"/>
        <location line="+36"/>
        <location line="+17"/>
        <source>Project Configuration Failed</source>
        <translation>فشل تكوين المشروع</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-2"/>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+37"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-52"/>
        <source>the project name is not a valid file name</source>
        <translation>اسم المشروع ليس اسم ملف صالحًا</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>the file is damaged or is not a project file</source>
        <translation>الملف تالف أو ليس ملف مشروع</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+85"/>
        <source>Project Import Failed</source>
        <translation>فشل استيراد المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>فشل استيراد المشروع &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot Open Editor</source>
        <translation>تعذّر فتح المحرر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>تعذّر تشغيل المشروع</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Project File Not Read</source>
        <translation>لم يُقرأ ملف المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. The project&apos;s settings as last read are used.</source>
        <translation>تعذّرت قراءة ملف المشروع %1&lt;br&gt;كما هو الآن: %2. تُستخدم إعدادات المشروع كما قُرئت آخر مرة.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Settings Not Saved</source>
        <translation>لم تُحفظ الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 The settings you chose are used for this start only.</source>
        <translation>%1 تُستخدم الإعدادات التي اخترتها لهذا التشغيل فقط.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The project file of %1&lt;br&gt;was left as it is and not saved: it %2.</source>
        <translation>ملف مشروع %1&lt;br&gt;تُرك كما هو ولم يُحفظ: إنه %2.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cannot Run Demo</source>
        <translation>تعذّر تشغيل العرض التوضيحي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the demo and choose a default SDK first.</source>
        <translation>ثبّت العرض التوضيحي واختر حزمة SDK افتراضية أولاً.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This project is being created.</source>
        <translation>هذا المشروع قيد الإنشاء.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is already in your list as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>هذا المشروع موجود بالفعل في قائمتك باسم &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Rename failed</source>
        <translation>فشلت إعادة التسمية</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep Data is not possible: nothing was removed.</source>
        <translation>لا يمكن الاحتفاظ بالبيانات: لم يُحذف شيء.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot Remove Project</source>
        <translation>تعذّرت إزالة المشروع</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>These sample projects were deleted with their folders:%1</source>
        <translation>حُذفت مشاريع الأمثلة هذه مع مجلداتها:%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Projects Deleted</source>
        <translation>حُذفت مشاريع الأمثلة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These sample projects were not deleted, or not whole:%1</source>
        <translation>لم تُحذف مشاريع الأمثلة هذه، أو لم تُحذف بالكامل:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Projects Not Deleted</source>
        <translation>لم تُحذف مشاريع الأمثلة</translation>
    </message>
    <message>
        <location line="-684"/>
        <source>Project Deletion Incomplete</source>
        <translation>حذف المشروع غير مكتمل</translation>
    </message>
    <message>
        <location line="-374"/>
        <source>These files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there:%2</source>
        <translation>تعذّر حذف هذه الملفات في &lt;b&gt;%1&lt;/b&gt; وهي باقية هناك:%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files and folders could not be placed in the project:%1</source>
        <translation>تعذّر وضع هذه الملفات والمجلدات في المشروع:%1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-35"/>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+356"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there; the project stays in the list.</source>
        <translation>تعذّر حذف بعض الملفات في &lt;b&gt;%1&lt;/b&gt; وهي باقية هناك؛ يبقى المشروع في القائمة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there.</source>
        <translation>تعذّر حذف بعض الملفات في &lt;b&gt;%1&lt;/b&gt; وهي باقية هناك.</translation>
    </message>
    <message>
        <location line="+549"/>
        <source>The project was not renamed; its file was left as it is.</source>
        <translation>لم تُغيَّر تسمية المشروع؛ تُرك ملفه كما هو.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-187"/>
        <source>Project Not Deleted</source>
        <translation>لم يُحذف المشروع</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-35"/>
        <source>Quillory does not delete &lt;b&gt;%1&lt;/b&gt;: it is your home folder, one of your own folders such as Downloads or Documents, or a folder that holds one. Nothing was deleted.</source>
        <translation>لا يحذف Quillory المجلد &lt;b&gt;%1&lt;/b&gt;: فهو مجلدك الرئيسي، أو أحد مجلداتك الخاصة مثل التنزيلات أو المستندات، أو مجلد يحتوي على أحدها. لم يُحذف أي شيء.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This location is inside the folder of project %1.</source>
        <translation>هذا الموقع داخل مجلد المشروع %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This location holds the folder of project %1.</source>
        <translation>هذا الموقع يحتوي على مجلد المشروع %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillory cannot tell whether this location is inside the folder of another project or holds one: a folder on its path cannot be looked at.</source>
        <translation>لا يستطيع Quillory معرفة ما إذا كان هذا الموقع داخل مجلد مشروع آخر أو يحتوي على مجلد مشروع: تعذّر فحص أحد المجلدات في مساره.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file holds another project</source>
        <translation>الملف يحتوي على مشروع آخر</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you may not read the file: see the permissions of the file and of its folder</source>
        <translation>لا يحق لك قراءة الملف: راجع أذونات الملف ومجلده</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The backup folder must be outside the folders of other projects: this one is inside the folder of project %1.</source>
        <translation>يجب أن يكون مجلد النسخ الاحتياطي خارج مجلدات المشاريع الأخرى: هذا المجلد داخل مجلد المشروع %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup folder must not hold the folders of other projects: this one holds the folder of project %1.</source>
        <translation>يجب ألا يحتوي مجلد النسخ الاحتياطي على مجلدات المشاريع الأخرى: هذا المجلد يحتوي على مجلد المشروع %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-156"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>يجب أن يكون اسم المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>يجب أن يكون مورّد المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>You already have project %1 in this location</source>
        <translation>لديك بالفعل المشروع %1 في هذا الموقع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Target project location is not empty</source>
        <translation>موقع المشروع المستهدف ليس فارغًا</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>This location is inside project %1, which is being created.</source>
        <translation>هذا الموقع داخل المشروع %1 الذي يجري إنشاؤه.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-261"/>
        <source>the project is being created</source>
        <translation>المشروع قيد الإنشاء</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+126"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. %3</source>
        <translation>ملف مشروع %1&lt;br&gt;تعذّرت قراءته بحالته الحالية: %2. %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The project was not configured; nothing in its folder was changed.</source>
        <translation>لم تتم تهيئة المشروع؛ لم يتغير شيء في مجلده.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The backup folder must be outside the project folder.</source>
        <translation>يجب أن يكون مجلد النسخ الاحتياطي خارج مجلد المشروع.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backup location is a link</source>
        <translation>موقع النسخة الاحتياطية رابط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup location is not a folder</source>
        <translation>موقع النسخة الاحتياطية ليس مجلدًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup location cannot be read</source>
        <translation>تتعذر قراءة موقع النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup location is not empty</source>
        <translation>موقع النسخة الاحتياطية ليس فارغًا</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+12"/>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>تعذّرت الترقية إلى Cross-OS</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The project was not upgraded; nothing in its folder was changed.</source>
        <translation>لم تتم ترقية المشروع؛ لم يتغير شيء في مجلده.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BRAKMOR SDK %1 is available for this OS.</source>
        <translation>لا تتوفر حزمة BRAKMOR SDK %1 لنظام التشغيل هذا.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>تعذّرت إزالة دعم Cross-OS</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Cross-OS support was not removed; nothing in the project folder was changed.</source>
        <translation>لم يُحذف دعم Cross-OS؛ لم يتغير شيء في مجلد المشروع.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>حزمة SDK التي أُنشئ بها هذا المشروع غير مثبتة: %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-95"/>
        <source>Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.</source>
        <translation>اسم المشروع طويل جدًا: %1 حرفًا على الأكثر، وأقل من ذلك مع حروف من خارج الأبجدية اللاتينية.</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="-33"/>
        <source>Development</source>
        <translation>إصدار التطوير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>الإصدار النهائي</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Float</source>
        <translation>مفردة (float)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double</source>
        <translation>مزدوجة (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../qml/queue/Queue.js" line="+18"/>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>في انتظار الاتصال</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>tries again at %1</source>
        <translation>إعادة المحاولة في الساعة %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>retrying within a minute</source>
        <translation>إعادة المحاولة خلال دقيقة</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Service error</source>
        <translation>خطأ في الخدمة</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>جارٍ إنشاء المشروع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>جارٍ تهيئة المشروع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>جارٍ إزالة المشروع</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>لا يمكن إغلاق التطبيق أثناء تنفيذ العملية الحالية. سيُغلق Quillory عند اكتمال العملية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>عدم الإغلاق</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <location filename="../qml/project/RemoveCrossOsDialog.qml" line="+12"/>
        <source>Remove Cross-OS Support?</source>
        <translation>هل تريد إزالة دعم الأنظمة المتعددة؟</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>سيؤدي هذا إلى إزالة الملفات التنفيذية لنظام التشغيل الآخر وتحويل المشروع إلى تهيئة لنظام واحد. سيتم الاحتفاظ بملفات نظام التشغيل الحالي. يمكنك إعادة تفعيل دعم الأنظمة المتعددة لاحقًا.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>إزالة دعم الأنظمة المتعددة</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <location filename="../qml/project/RemoveProjectDialog.qml" line="+29"/>
        <source>Delete Project</source>
        <translation>حذف المشروع</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the project&apos;s own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;the project file itself and the project&apos;s own sources and build files, beside it and in the source folder, not those of the engine and add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; يحذف مجلد المشروع وكل محتوياته نهائيًا.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; يحذف كل ملفات المشروع باستثناء:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;بيانات المشروع الخاصة في المجلد data: عوالمه وما جلبه قالبه أو عرضه التوضيحي، دون ملفات المحرك والمكونات الإضافية والإضافات والأصول:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;ملف المشروع نفسه ومصادر المشروع الخاصة وملفات بنائه، بجانبه وفي المجلد source، دون ملفات المحرك والإضافات:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;الملفات التي أنشأها المستخدم&lt;/li&gt;&lt;li&gt;الملفات التي عدّلها المستخدم&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 deletes this folder:</source>
        <translation>%1 يحذف هذا المجلد:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>These projects inside its folder stay, with the folders that hold them:%1</source>
        <translation>تبقى هذه المشاريع الموجودة داخل مجلده، مع المجلدات التي تحتويها:%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DELETE ALL</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP DATA</source>
        <translation>الاحتفاظ بالبيانات</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <location filename="../qml/demo/RevokedSdkNotice.qml" line="+24"/>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>لم تعد العروض التوضيحية متاحة لإصدار SDK هذا (&lt;b&gt;%1&lt;/b&gt;). قم بالترقية إلى &lt;b&gt;%2&lt;/b&gt;، أو اختر SDK آخر.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE SDK</source>
        <translation>ترقية SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <location filename="../qml/project/RunEditorDialog.qml" line="+32"/>
        <source>Customize Brakmor Editor Options</source>
        <translation>خيارات محرر Brakmor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Additional arguments</source>
        <translation>وسائط إضافية</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Microprofile Enabled</source>
        <translation>تمكين Microprofile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <location filename="../qml/project/RunIdeDialog.qml" line="+37"/>
        <source>Customize Code Options</source>
        <translation>خيارات الشيفرة</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select IDE</source>
        <translation>اختر بيئة التطوير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>الملف التنفيذي</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>$(Folder) — Project folder path (e.g., %1)
$(File) — IDE project file path (e.g., %2)</source>
        <translation>$(Folder) — مسار مجلد المشروع (مثلًا %1)
$(File) — مسار ملف مشروع بيئة التطوير (مثلًا %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <location filename="../qml/project/RunProjectDialog.qml" line="+41"/>
        <source>Customize Run Options</source>
        <translation>خيارات التشغيل</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Microprofile Enabled</source>
        <translation>تمكين Microprofile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binary</source>
        <translation>الملف التنفيذي</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>تذكّر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>SampleListView</name>
    <message>
        <location filename="../qml/sample/SampleListView.qml" line="+119"/>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit Content</source>
        <translation>تحرير المحتوى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit in IDE</source>
        <translation>التحرير في IDE</translation>
    </message>
</context>
<context>
    <name>SamplesCaption</name>
    <message>
        <location filename="../qml/project/SamplesCaption.qml" line="+31"/>
        <source>%1 SAMPLES</source>
        <translation>أمثلة %1</translation>
    </message>
</context>
<context>
    <name>SamplesPackInstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackInstallDialog.qml" line="+74"/>
        <source>A project of this samples pack is made as soon as its download has finished.</source>
        <translation>يُنشأ مشروع حزمة الأمثلة هذه فور انتهاء تنزيلها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No installed SDK can take this samples pack. Install an SDK of version %1 first.</source>
        <translation>لا يوجد SDK مثبت يمكنه استخدام حزمة الأمثلة هذه. ثبّت أولاً SDK من الإصدار %1.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Create New Samples Project</source>
        <translation>إنشاء مشروع أمثلة جديد</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A project of this samples pack is being made. The Projects page shows how far it has got.</source>
        <translation>يجري إنشاء مشروع من حزمة الأمثلة هذه. تعرض صفحة المشاريع مدى تقدّمه.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>اختر مجلدًا للمشروع.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Project folder: %1</source>
        <translation>مجلد المشروع: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
</context>
<context>
    <name>SamplesPackReinstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackReinstallDialog.qml" line="+23"/>
        <source>Reinstall samples</source>
        <translation>إعادة تثبيت الأمثلة</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>اختر مجلدًا للمشروع.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>SamplesPackSample</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackSample.qml" line="+50"/>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit in Editor</source>
        <translation>التحرير في المحرر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Source</source>
        <translation>فتح المصدر</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackView.qml" line="+150"/>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>تثبيت حزمة الأمثلة كمشروع</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAMPLES PROJECT</source>
        <translation>مشروع الأمثلة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REINSTALL</source>
        <translation>إعادة التثبيت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>عرض المصادر على GITHUB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The samples are not installed. Install the samples pack as a project to use them.</source>
        <translation>الأمثلة غير مثبّتة. ثبّت حزمة الأمثلة كمشروع لاستخدامها.</translation>
    </message>
</context>
<context>
    <name>SamplesPage</name>
    <message>
        <location filename="../qml/sample/SamplesPage.qml" line="+79"/>
        <source>Demos</source>
        <translation>العروض التوضيحية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script</source>
        <translation>البرمجة النصية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3rd Party</source>
        <translation>جهات خارجية</translation>
    </message>
</context>
<context>
    <name>SdkCard</name>
    <message>
        <location filename="../qml/sdk/SdkCard.qml" line="+42"/>
        <source>Unpacking %1</source>
        <translation>جارٍ فك ضغط %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading %1</source>
        <translation>جارٍ تنزيل %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Installation failed</source>
        <translation>فشل التثبيت</translation>
    </message>
</context>
<context>
    <name>SdkHeaderButton</name>
    <message>
        <location filename="../qml/sdk/SdkHeaderButton.qml" line="+24"/>
        <location line="+70"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Add SDK</source>
        <translation>إضافة SDK</translation>
    </message>
</context>
<context>
    <name>SdkPage</name>
    <message>
        <location filename="../qml/sdk/SdkPage.qml" line="+65"/>
        <source>SDKs</source>
        <translation>حزم SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD SDK</source>
        <translation>إضافة SDK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No SDK is installed yet. Add one to create and run projects.</source>
        <translation>لم يُثبَّت أي SDK بعد. أضف واحدًا لإنشاء المشاريع وتشغيلها.</translation>
    </message>
</context>
<context>
    <name>SdkRemovalDialog</name>
    <message>
        <location filename="../qml/sdk/SdkRemovalDialog.qml" line="+30"/>
        <source>%1: which of its files are your own cannot be told; all of them will be deleted</source>
        <translation>%1: تعذّر تحديد أيٍّ من ملفاته يخصك؛ ستُحذف كلها</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: none of its files are your own</source>
        <translation>%1: لا يحتوي على أي ملف يخصك</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n file(s) or folder(s) of your own will be deleted with it</source>
        <translation>
            <numerusform>%1: لن يُحذف معه أي ملف أو مجلد يخصك</numerusform>
            <numerusform>%1: سيُحذف معه ملف أو مجلد واحد يخصك</numerusform>
            <numerusform>%1: سيُحذف معه ملفان أو مجلدان يخصانك</numerusform>
            <numerusform>%1: ستُحذف معه %n ملفات أو مجلدات تخصك</numerusform>
            <numerusform>%1: سيُحذف معه %n ملفًا أو مجلدًا يخصك</numerusform>
            <numerusform>%1: سيُحذف معه %n ملف أو مجلد يخصك</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upgrade SDK</source>
        <translation>ترقية SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uninstall SDK</source>
        <translation>إلغاء تثبيت SDK</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 will be replaced by version %2.</source>
        <translation>سيُستبدل %1 بالإصدار %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 will be removed from this computer.</source>
        <translation>ستتم إزالة %1 من هذا الحاسوب.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove demo projects and documentation</source>
        <translation>إزالة مشاريع العروض التوضيحية والوثائق</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>إزالة مشاريع الأمثلة (قد تحتوي على تعديلاتك)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Looking for the sample projects and your files in them…</source>
        <translation>جارٍ البحث عن مشاريع الأمثلة وملفاتك فيها…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK has no sample projects on this computer.</source>
        <translation>لا توجد على هذا الحاسوب مشاريع أمثلة من حزمة SDK هذه.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These projects will be deleted with their folders:</source>
        <translation>ستُحذف هذه المشاريع مع مجلداتها:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These projects inside its folder stay, with the folders that hold them:</source>
        <translation>تبقى هذه المشاريع الموجودة داخل مجلده، مع المجلدات التي تحتويها:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;إدخال غير صالح&lt;/b&gt;&lt;br/&gt;يجب ألا تتجاوز القيمة 50 حرفًا وأن تحتوي على أحرف أو أرقام أو &apos;-&apos; أو &apos;_&apos; أو &apos;.&apos; أو مسافات فقط.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;بيانات اعتماد غير صالحة&lt;/b&gt;&lt;br/&gt;تأكد من صحة البريد الإلكتروني ومن أن كلمة المرور تتكون من 6 رموز على الأقل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;REQUIRED FIELDS&lt;/b&gt;&lt;br/&gt;Fill in every field marked in red.</source>
        <translation>&lt;b&gt;حقول مطلوبة&lt;/b&gt;&lt;br/&gt;املأ كل الحقول المميزة باللون الأحمر.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>يجب الموافقة على اتفاقية الترخيص وسياسة الخصوصية! حدّد الخيار المقابل لإكمال التسجيل.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Create an account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>اكتشاف تلقائي...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>أرسل إليّ الأخبار والتحديثات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>أوافق على شروط الاستخدام وسياسة الخصوصية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>أوافق على &lt;a href=&quot;%1&quot;&gt;شروط الاستخدام&lt;/a&gt; و&lt;a href=&quot;%2&quot;&gt;سياسة الخصوصية&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+45"/>
        <source>SUBMIT</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>لديك حساب بالفعل؟ &lt;a href=&quot;signin&quot;&gt;سجّل الدخول&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Confirm your email</source>
        <translation>تأكيد بريدك الإلكتروني</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>أرسلنا رمزًا إلى %1. أدخله أدناه.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>إرسال مرة أخرى</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;رجوع&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>حسابك جاهز.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/ProjectItems.cpp" line="+30"/>
        <source>Creating Project</source>
        <translation>جارٍ إنشاء المشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuring Project</source>
        <translation>جارٍ تهيئة المشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing Project</source>
        <translation>جارٍ إزالة المشروع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backing Up Project</source>
        <translation>جارٍ نسخ المشروع احتياطيًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrading to Cross-OS</source>
        <translation>جارٍ التحويل إلى عدة أنظمة تشغيل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading SDK</source>
        <translation>جارٍ تنزيل SDK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing SDK</source>
        <translation>جارٍ تثبيت SDK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading template</source>
        <translation>جارٍ تنزيل القالب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing template</source>
        <translation>جارٍ تثبيت القالب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading samples pack</source>
        <translation>جارٍ تنزيل حزمة الأمثلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing samples pack</source>
        <translation>جارٍ تثبيت حزمة الأمثلة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>في انتظار الاتصال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service error, retrying within a minute</source>
        <translation>خطأ في الخدمة، إعادة المحاولة خلال دقيقة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>TaskGroup</name>
    <message>
        <location filename="../qml/queue/TaskGroup.qml" line="+31"/>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+49"/>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloaded %1 of %2</source>
        <translation>تم تنزيل %1 من %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removing</source>
        <translation>جارٍ الإزالة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>التنزيل أكبر من حجم الحزمة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required at least %1 of free space.</source>
        <translation>يلزم %1 على الأقل من المساحة الحرة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>لا توجد مساحة كافية على القرص.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <location filename="../qml/template/TemplateCard.qml" line="+145"/>
        <source>Create project</source>
        <translation>إنشاء مشروع</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>SDK version: %1</source>
        <translation>إصدار SDK: %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Version manager</source>
        <translation>مدير الإصدارات</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <location filename="../qml/template/TemplateCreateProjectDialog.qml" line="+88"/>
        <source>%1 %2 (%3 download) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>سيُنزَّل %1 %2 (تنزيل %3) إلى &lt;b&gt;مسار تثبيت القوالب&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 (%2 download) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>سيتم تنزيل %1 (تنزيل %2) إلى مسار &lt;b&gt;التخزين&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+319"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>أدوات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <location line="-90"/>
        <location line="+6"/>
        <source>API + IDE</source>
        <translation>API + IDE</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CREATE NEW PROJECT</source>
        <translation>إنشاء مشروع جديد</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Command-line Build Tool</source>
        <translation>أداة البناء من سطر الأوامر</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>مولّد بيئات التشغيل من سطر الأوامر</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Component System</source>
        <translation>نظام المكوّنات</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Create Project from %1</source>
        <translation>إنشاء مشروع من %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>FEATURES</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed ووضع بلا واجهة</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+6"/>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>يجب أن يكون اسم المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>يجب أن يكون مورّد المكوّن الإضافي معرّفًا صالحًا</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Plugins (%1)</source>
        <translation>الإضافات البرمجية (%1)</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+6"/>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+5"/>
        <source>Project Name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+4"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Select project folder</source>
        <translation>اختر مجلد المشروع</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select template installation folder</source>
        <translation>اختر مجلد تثبيت القالب</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Template Editor Plugin</source>
        <translation>مكوّن محرّر من قالب</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Template Engine Plugin</source>
        <translation>مكوّن محرك من قالب</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+7"/>
        <source>Template Installation Path</source>
        <translation>مسار تثبيت القوالب</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This template version offers no API for this system.</source>
        <translation>لا يوفّر إصدار القالب هذا أي واجهة برمجية لهذا النظام.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>لا يمكن أن يطابق اسم المكوّن الإضافي اسم مكوّن إضافي نموذجي موجود</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <location filename="../qml/template/TemplateEmptyCard.qml" line="+63"/>
        <source>ADD TEMPLATE</source>
        <translation>إضافة قالب</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+23"/>
        <source>NO TEMPLATES</source>
        <translation>لا توجد قوالب</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select template folder</source>
        <translation>اختر مجلد القالب</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>To start working, you can:</source>
        <translation>للبدء، يمكنك:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You do not have templates yet.</source>
        <translation>ليس لديك قوالب بعد.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ أضف قالبًا موجودًا من محرك الأقراص المحلي (بعد ذلك يصبح متاحًا من هنا للاستخدام).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <location filename="../qml/template/TemplateInfoPopup.qml" line="+88"/>
        <source>CREATE PROJECT</source>
        <translation>إنشاء مشروع</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <location filename="../qml/template/TemplateInfoVersionsTable.qml" line="+28"/>
        <location line="+86"/>
        <source>Hide Info</source>
        <translation>إخفاء المعلومات</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+87"/>
        <source>Show Info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Supported SDK Versions</source>
        <translation>إصدارات SDK المدعومة</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateInstallDialog.qml" line="+48"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Download Template</source>
        <translation>تنزيل القالب</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select installation folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Template Installation Path</source>
        <translation>مسار تثبيت القوالب</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <location filename="../qml/project/TemplatePlugin.qml" line="+45"/>
        <source>Plugin Name</source>
        <translation>اسم المكوّن الإضافي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Plugin Vendor</source>
        <translation>مورّد المكوّن الإضافي</translation>
    </message>
</context>
<context>
    <name>TemplateTopic</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplateUtils.cpp" line="+35"/>
        <source>Base</source>
        <translation>الأساس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic</source>
        <translation>أساسيات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>المحاكاة</translation>
    </message>
</context>
<context>
    <name>TemplateUninstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateUninstallDialog.qml" line="+16"/>
        <source>Delete Template Version?</source>
        <translation>حذف إصدار القالب؟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version %1 of the template &quot;%2&quot; will be deleted from this computer.</source>
        <translation>سيُحذف الإصدار %1 من القالب &quot;%2&quot; من هذا الحاسوب.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <location filename="../qml/template/TemplateVersionsMenu.qml" line="+108"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Version manager</source>
        <translation>مدير الإصدارات</translation>
    </message>
</context>
<context>
    <name>ToolCard</name>
    <message>
        <location filename="../qml/tools/ToolCard.qml" line="+65"/>
        <source>Documentation</source>
        <translation>الوثائق</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>تعذّر تحميل القائمة.</translation>
    </message>
</context>
<context>
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+12"/>
        <source>Install New Quillory Update?</source>
        <translation>تثبيت تحديث Quillory الجديد؟</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A new Quillory version is required for flawless running of the latest SDK version.</source>
        <translation>يلزم إصدار جديد من Quillory لتشغيل أحدث إصدار من SDK دون مشكلات.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>لاحقاً</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <location filename="../qml/project/Utils.js" line="+9"/>
        <source>Float Precision</source>
        <translation>دقة مفردة (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Precision</source>
        <translation>دقة مزدوجة (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>لا يمكن أن يحمل ملحقا المحرك والمحرر الاسم نفسه</translation>
    </message>
</context>
<context>
    <name>VersionSizeText</name>
    <message>
        <location filename="../qml/template/VersionSizeText.qml" line="+18"/>
        <source>%1 installed</source>
        <translation>على القرص %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 download</source>
        <translation>تنزيل %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download size unknown</source>
        <translation>حجم التنزيل غير معروف</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <location filename="../src/apps/browser/app/settings/ResolutionPresetModel.cpp" line="+25"/>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/settings/VideoOptionTexts.cpp" line="+11"/>
        <source>Single</source>
        <translation>شاشة واحدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround 3x1</source>
        <translation>Surround 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall Auto</source>
        <translation>جدار تلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x1</source>
        <translation>جدار 2x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 1x2</source>
        <translation>جدار 1x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x2</source>
        <translation>جدار 2x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x1</source>
        <translation>جدار 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x2</source>
        <translation>جدار 3x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 4x1</source>
        <translation>جدار 4x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 5x1</source>
        <translation>جدار 5x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Screen</source>
        <translation>شاشة منحنية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 180</source>
        <translation>بانوراما خطية 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 360</source>
        <translation>بانوراما خطية 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 180</source>
        <translation>بانوراما منحنية 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 360</source>
        <translation>بانوراما منحنية 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 180</source>
        <translation>عين السمكة 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 360</source>
        <translation>عين السمكة 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>معطل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVIDIA 3D Vision</source>
        <translation>NVIDIA 3D Vision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVIDIA 3D Surround</source>
        <translation>NVIDIA 3D Surround</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Output</source>
        <translation>إخراج مزدوج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oculus</source>
        <translation>Oculus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVR</source>
        <translation>OpenVR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenXR</source>
        <translation>OpenXR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side-by-Side</source>
        <translation>جنبًا إلى جنب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top-and-Bottom</source>
        <translation>أعلى وأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlaced</source>
        <translation>متداخل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anaglyph</source>
        <translation>أناغليف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Varjo</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Buffer</source>
        <translation>مخزن رباعي</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+11"/>
        <source>Welcome to Quillory</source>
        <translation>مرحبًا بك في Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>ثبّت حزم SDK للمحرك والإضافات والأدوات، وأنشئ مشاريعك وشغّلها، وتابع كل تنزيل في العمود الجانبي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>ابدأ</translation>
    </message>
</context>
</TS>
