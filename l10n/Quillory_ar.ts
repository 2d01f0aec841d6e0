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
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+54"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+25"/>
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
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+75"/>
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
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>المزيد</translation>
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
        <location filename="../qml/notifications/MessagePopup.qml" line="+38"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+25"/>
        <source>Addons</source>
        <translation>الإضافات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add-Ons</source>
        <translation>الوظائف الإضافية</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+61"/>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+52"/>
        <source>Close</source>
        <translation>إغلاق</translation>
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
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+28"/>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Removing</source>
        <translation>جارٍ الإزالة</translation>
    </message>
    <message>
        <location line="+8"/>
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
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>تعذّر تحميل القائمة.</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+10"/>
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
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>ابدأ</translation>
    </message>
</context>
</TS>
