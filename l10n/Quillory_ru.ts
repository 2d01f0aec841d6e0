<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>О Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1 (сборка %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>Шрифты Roboto распространяются по лицензии Apache License, версия 2.0. Значки созданы для Quillory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AddOnsStoreView</name>
    <message>
        <location filename="../qml/asset/AddOnsStoreView.qml" line="+47"/>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Начиная с версии 2.17 ресурсы загружаются &lt;b&gt;напрямую из Add-On Store.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Загруженные пакеты ресурсов можно открывать и распаковывать прямо в редакторе.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>GO TO ADD-ON STORE</source>
        <translation>ПЕРЕЙТИ В ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkDialog</name>
    <message>
        <location filename="../qml/sdk/AddSdkDialog.qml" line="+23"/>
        <source>Add SDK</source>
        <translation>Добавить SDK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Import SDK</source>
        <translation>Импорт SDK</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+6"/>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download size: %1</source>
        <translation>Размер загрузки: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk size: %1</source>
        <translation>Размер на диске: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install folder</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the install folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IMPORT</source>
        <translation>ИМПОРТ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <location filename="../qml/project/AddonDialog.qml" line="+19"/>
        <source>Add-ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Перетащите доступное дополнение в правый список, чтобы добавить его.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed add-ons</source>
        <translation>Установленные дополнения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No add-ons installed for %1 %2</source>
        <translation>Для %1 %2 не установлено ни одного дополнения</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+32"/>
        <source>Read more in the documentation</source>
        <translation>Подробнее в документации</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+51"/>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>Редактор поставляется с SDK и не собирается из вашего проекта.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Отладочный редактор отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Выполните &lt;b&gt;Configure&lt;/b&gt; для проекта, чтобы скопировать его снова. Чтобы вместо него открыть редактор Release, отключите параметр &lt;b&gt;Debug&lt;/b&gt; в диалоге &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Редактор Release отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Выполните &lt;b&gt;Configure&lt;/b&gt; для проекта, чтобы скопировать его снова. Чтобы вместо него запустить отладочный редактор, включите параметр &lt;b&gt;Debug&lt;/b&gt; в диалоге &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Отладочная сборка отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Соберите проект в конфигурации Debug или отключите параметр &lt;b&gt;Debug&lt;/b&gt; в диалоге &lt;b&gt;Customize Run Options&lt;/b&gt;, чтобы запустить сборку Release.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Сборка Release отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Соберите проект в конфигурации Release или включите параметр &lt;b&gt;Debug&lt;/b&gt; в диалоге &lt;b&gt;Customize Run Options&lt;/b&gt;, чтобы запустить отладочную сборку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The application could not be started.</source>
        <translation>Не удалось запустить приложение.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приложение не найдено: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build the project and try again.</source>
        <translation>Соберите проект и повторите попытку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Чтобы изменить запускаемое приложение, воспользуйтесь диалогом &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Редактор отсутствует: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Выполните &lt;b&gt;Configure&lt;/b&gt; для проекта, чтобы скопировать его снова.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Приложение, заданное в параметрах запуска, не найдено: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Проверьте имя в поле &lt;b&gt;Binary&lt;/b&gt; или верните для &lt;b&gt;Application&lt;/b&gt; значение &lt;b&gt;Default&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Оба параметра находятся в диалоге &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>Команда &lt;b&gt;dotnet&lt;/b&gt; не найдена.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>Проекты C# запускаются через .NET. Установите его, убедитесь, что &lt;b&gt;dotnet&lt;/b&gt; есть в PATH, и повторите попытку.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Файл на месте, но не запустился: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Сообщение системы: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Проверьте права доступа к файлу и убедитесь, что он не заблокирован другой программой или антивирусом.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The world &lt;b&gt;%1&lt;/b&gt; cannot be opened: its name cannot be passed to the engine.</source>
        <translation>Мир &lt;b&gt;%1&lt;/b&gt; нельзя открыть: его имя невозможно передать движку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a world whose name holds no double quotes, command separators or control characters.</source>
        <translation>Выберите мир, в имени которого нет двойных кавычек, разделителей команд и управляющих символов.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please provide a project name</source>
        <translation>Укажите имя проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Имя проекта &quot;%1&quot; зарезервировано.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen.</source>
        <translation>Имя проекта может содержать только буквы, цифры, пробелы, дефисы (-) и символы подчёркивания (_). Оно не может начинаться с цифры или дефиса.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please provide project location path</source>
        <translation>Укажите путь к расположению проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project location path is invalid</source>
        <translation>Недопустимый путь к расположению проекта</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>is of a version this Quillory does not know; try updating Quillory</source>
        <translation>имеет версию, неизвестную этому Quillory; попробуйте обновить Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>now holds another project</source>
        <translation>теперь содержит другой проект</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds a project name that is not a valid file name</source>
        <translation>содержит имя проекта, которое не является допустимым именем файла</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is damaged, half edited or not a project file</source>
        <translation>повреждён, отредактирован наполовину или не является файлом проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>may not be read by you: see the permissions of the file and of its folder</source>
        <translation>недоступен вам для чтения: проверьте права доступа к файлу и его папке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not a file Quillory can read: a link, a pipe, or too large</source>
        <translation>не является файлом, который Quillory может прочитать: это ссылка, канал или слишком большой файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be written</source>
        <translation>не может быть записан</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be read (error code %1)</source>
        <translation>не может быть прочитан (код ошибки %1)</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/asset/AssetPresenter.cpp" line="+122"/>
        <source>Asset install error</source>
        <translation>Ошибка установки ресурса</translation>
    </message>
    <message>
        <location line="+188"/>
        <location line="+5"/>
        <source>Sdk warning</source>
        <translation>Предупреждение SDK</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Чтобы просмотреть этот ресурс, выберите SDK 2.15.1+ в качестве SDK по умолчанию.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Этот ресурс не поддерживается SDK по умолчанию.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/demo/DemoPresenter.cpp" line="+82"/>
        <source>Demo install error</source>
        <translation>Ошибка установки демо</translation>
    </message>
</context>
<context>
    <name>App::Launcher</name>
    <message>
        <location filename="../src/apps/browser/Launcher.cpp" line="+286"/>
        <source>Cannot write to the installation directory %1. Reinstall Quillory into a writable location.</source>
        <translation>Нет доступа на запись в папку установки %1. Переустановите Quillory в папку, доступную для записи.</translation>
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
        <translation>Quillory не может заблокировать папку настроек %1 и поэтому не может убедиться, что запущена только одна копия. Проверьте, что в папку можно записывать, и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>Quillory не может заблокировать папку данных %1 и поэтому не может убедиться, что запущена только одна копия. Проверьте, что в папку можно записывать, и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the file, and start Quillory again.</source>
        <translation>Предыдущий запуск Quillory оставил файл блокировки %1, и Quillory не может его удалить. Удалите этот файл и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another account&apos;s Quillory holds the lock file %1, so Quillory cannot make sure that it runs only once for you. Have the folder made writable for you alone, or remove the file once that Quillory has ended, and start Quillory again.</source>
        <translation>Quillory другой учётной записи удерживает файл блокировки %1, поэтому Quillory не может убедиться, что он запущен для вас только один раз. Сделайте папку доступной для записи только вам или удалите файл после завершения того Quillory и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make sure that it runs only once. Remove it, and start Quillory again.</source>
        <translation>Quillory не может использовать свой файл блокировки %1, так как на его месте находится не файл, и поэтому не может убедиться, что запущен только один раз. Удалите его и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillory is already running for this user, and this start cannot reach it. Switch to the running Quillory, or quit it and start Quillory again.</source>
        <translation>Quillory уже запущена для этого пользователя, и этот запуск не может с ней связаться. Перейдите к запущенной Quillory или закройте её и запустите Quillory снова.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Не удалось выйти в сеть. Переключение в офлайн-режим.</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>An update of Quillory was interrupted, and the installation in %1 could not be restored. Reinstall Quillory.</source>
        <translation>Обновление Quillory было прервано, и установку в %1 не удалось восстановить. Переустановите Quillory.</translation>
    </message>
</context>
<context>
    <name>App::SamplePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sample/SamplePresenter.cpp" line="+276"/>
        <source>Cannot Run Sample</source>
        <translation>Не удаётся запустить пример</translation>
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
        <translation>Ошибка установки примеров</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+14"/>
        <source>Installing Samples</source>
        <translation>Установка примеров</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The downloaded samples pack is %1, not %2 as asked for.</source>
        <translation>Загруженный пакет примеров — %1, а не запрошенный %2.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The downloaded samples pack %1 could not be unpacked.</source>
        <translation>Не удалось распаковать загруженный пакет примеров %1.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Не удалось удалить примеры.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Пакет с таким же идентификатором или путём уже существует.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Файл манифеста не найден или недоступен. Убедитесь, что файл существует и у вас есть права на доступ к нему.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid file format or the file is broken.</source>
        <translation>Неверный формат файла или файл повреждён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Папка примеров недействительна. Этот набор примеров предназначен для другой операционной системы.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>При загрузке примеров с удалённого сервера произошла ошибка.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insufficient hard disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 of free space is required.</source>
        <translation>Требуется не менее %1 свободного места.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Целевая папка установки недоступна. Убедитесь, что папка существует и у вас есть права на доступ к ней.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Samples are already installed.</source>
        <translation>Примеры уже установлены.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-83"/>
        <source>The project %1 could not be queued for creation.</source>
        <translation>Не удалось поставить создание проекта %1 в очередь.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was not deleted, so its samples pack is not installed again: another task of the project is running. Try again once it has ended.</source>
        <translation>Проект &lt;b&gt;%1&lt;/b&gt; не удалён, поэтому его пакет примеров не устанавливается заново: выполняется другая задача проекта. Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; could not be deleted completely, so its samples pack is not installed again.</source>
        <translation>Проект &lt;b&gt;%1&lt;/b&gt; не удалось удалить полностью, поэтому его пакет примеров не устанавливается заново.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Cannot Open Editor</source>
        <translation>Не удалось открыть редактор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Не удалось запустить проект</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="+138"/>
        <source>This SDK is already added.</source>
        <translation>Этот SDK уже добавлен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SDK folder is invalid.</source>
        <translation>Неверная папка SDK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK is intended for another OS.</source>
        <translation>Этот SDK предназначен для другой ОС.</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Нельзя выйти, пока выполняется текущая операция.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>Сеанс истёк</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Сеанс истёк, или ваша учётная запись использована для входа с другого компьютера.</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplatePresenter.cpp" line="+258"/>
        <location line="+225"/>
        <source>Download Template</source>
        <translation>Загрузка шаблона</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+99"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Import Template</source>
        <translation>Импорт шаблона</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+102"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>template</source>
        <translation>шаблон</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 could not be downloaded.</source>
        <translation>Не удалось загрузить %1 %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The download was stopped.</source>
        <translation>Загрузка была остановлена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download failed.</source>
        <translation>Загрузка не удалась.</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <location filename="../src/internal/project/BuildKeys.cpp" line="+29"/>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Пустой</translation>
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
        <translation>Ассеты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Перетащите доступный ассет в правый список, чтобы добавить его.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed assets</source>
        <translation>Установленные ассеты</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <location filename="../qml/asset/AssetView.qml" line="+51"/>
        <source>ASSET STORE</source>
        <translation>ASSET STORE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Installed</source>
        <translation>Установленные</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Available</source>
        <translation>Доступные</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <location filename="../qml/project/BaseDelegate.qml" line="+72"/>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <location filename="../qml/project/ConfigureProjectDialog.qml" line="+24"/>
        <source>Configure Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE PROJECT</source>
        <translation>НАСТРОИТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Проект будет обновлён до выбранной версии SDK</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <location filename="../qml/project/CopyDemoDialog.qml" line="+16"/>
        <source>Copy %1 as Project</source>
        <translation>Копировать %1 как проект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <location filename="../qml/project/CreateProjectDialog.qml" line="+12"/>
        <source>Create New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, &lt;a href=&quot;templates&quot;&gt;go to the Templates tab&lt;/a&gt;.</source>
        <translation>Для версий SDK 2.21+ проекты создаются только из шаблона. Чтобы выбрать шаблон, &lt;a href=&quot;templates&quot;&gt;перейдите на вкладку «Шаблоны»&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <location filename="../qml/project/CrossOsBadge.qml" line="+11"/>
        <source>FOREIGN OS</source>
        <translation>ДРУГАЯ ОС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>ТРЕБУЕТСЯ ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>КРОСС-ОС</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <location filename="../qml/project/CrossOsChoiceDialog.qml" line="+14"/>
        <source>Keep Cross-OS Support?</source>
        <translation>Сохранить поддержку нескольких ОС?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Этот проект поддерживает несколько ОС. Перенастройка обновит файлы для текущей операционной системы. Сохранить поддержку нескольких ОС?&lt;p&gt;&lt;b&gt;Сохранить&lt;/b&gt;: обновляет файлы для текущей операционной системы и отмечает файлы другой операционной системы как требующие обновления.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Отказаться&lt;/b&gt;: удаляет файлы другой операционной системы и оставляет проект только для одной ОС.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DROP CROSS-OS</source>
        <translation>ОТКАЗАТЬСЯ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP CROSS-OS</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <location filename="../qml/project/CrossOsNeedsUpgradeDialog.qml" line="+7"/>
        <source>Cross-OS Upgrade Required</source>
        <translation>Требуется обновление для этой ОС</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Этот кроссплатформенный проект нужно обновить для текущей операционной системы.</translation>
    </message>
</context>
<context>
    <name>CrossOsUpgradePopup</name>
    <message>
        <location filename="../qml/project/CrossOsUpgradePopup.qml" line="+19"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>DocPage</name>
    <message>
        <location filename="../qml/doc/DocPage.qml" line="+13"/>
        <source>ONLINE DOCS</source>
        <translation>ОНЛАЙН-ДОКУМЕНТАЦИЯ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guides, references and API documentation of the engine, always up to date.</source>
        <translation>Руководства, справочники и документация по API движка — всегда актуальные.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OFFLINE DOCS</source>
        <translation>ОФЛАЙН-ДОКУМЕНТАЦИЯ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>Офлайн-версия — это снимок онлайн-документации в формате CHM (может потребоваться установить программу для просмотра).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORUM</source>
        <translation>ФОРУМ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions and answers of the developer community.</source>
        <translation>Вопросы и ответы сообщества разработчиков.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DISCORD SERVER</source>
        <translation>СЕРВЕР DISCORD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat with other developers and the engine team.</source>
        <translation>Общайтесь с другими разработчиками и командой движка.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PRIVATE SUPPORT</source>
        <translation>ЛИЧНАЯ ПОДДЕРЖКА</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the support team about your own project.</source>
        <translation>Задайте службе поддержки вопрос о своём проекте.</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+60"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <location filename="../qml/demo/EmptyCardView.qml" line="+10"/>
        <location line="+7"/>
        <source>NO DEMOS</source>
        <translation>НЕТ ДЕМО</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You do not have any demos installed yet.</source>
        <translation>У вас пока нет установленных демо.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Для SDK по умолчанию нет доступных демо. Попробуйте выбрать другую версию SDK.</translation>
    </message>
    <message>
        <location filename="../qml/project/EmptyCardView.qml" line="+11"/>
        <location line="+11"/>
        <source>NO PROJECTS</source>
        <translation>НЕТ ПРОЕКТОВ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not have projects yet.</source>
        <translation>У вас пока нет проектов.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To start working, you can:</source>
        <translation>Чтобы начать работу, вы можете:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Создать новый проект (должен быть установлен SDK).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Добавить существующий проект с локального диска (после этого он будет доступен отсюда для редактирования, обновления и других действий).</translation>
    </message>
</context>
<context>
    <name>FooterButton</name>
    <message>
        <location filename="../qml/project/FooterButton.qml" line="+73"/>
        <source>%1 Options</source>
        <translation>Параметры: %1</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <location filename="../qml/project/ForeignOsDetectedDialog.qml" line="+19"/>
        <source>Foreign OS Project</source>
        <translation>Проект другой ОС</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Этот проект создан в &lt;b&gt;%1&lt;/b&gt;. Обновить его для поддержки обеих операционных систем?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) будет загружен в папку &lt;b&gt;Хранилище&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Для этой ОС нет BRAKMOR SDK, чтобы собрать проект. Сначала установите или загрузите подходящую версию SDK.</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+26"/>
        <source>Picture %1 of %2</source>
        <translation>Изображение %1 из %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>Следующее изображение</translation>
    </message>
</context>
<context>
    <name>GridProjectDelegate</name>
    <message>
        <location filename="../qml/project/GridProjectDelegate.qml" line="+95"/>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repair</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make Cross-OS</source>
        <translation>Сделать кросс-ОС</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Cross-OS</source>
        <translation>Обновить кросс-ОС</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Open Editor</source>
        <translation>Открыть редактор</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Code IDE</source>
        <translation>Открыть IDE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
</context>
<context>
    <name>GridTaskDelegate</name>
    <message>
        <location filename="../qml/project/GridTaskDelegate.qml" line="+111"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+81"/>
        <source>Connection lost</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>О Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <location filename="../qml/project/ImportProjectPopup.qml" line="+42"/>
        <source>Float</source>
        <translation>Одинарная (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double</source>
        <translation>Двойная (double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Неизвестная точность&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Project location path is invalid</source>
        <translation>Неверный путь к проекту</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Project</source>
        <translation>Импорт проекта</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Project path</source>
        <translation>Путь к проекту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project file</source>
        <translation>Выберите файл проекта</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project File (*%1)</source>
        <translation>Файл проекта (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMPORT PROJECT</source>
        <translation>ИМПОРТИРОВАТЬ</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This folder holds no project file (*%1). Choose the project&apos;s folder or its project file.</source>
        <translation>В этой папке нет файла проекта (*%1). Выберите папку проекта или его файл проекта.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Binary</source>
        <translation>Двоичная сборка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-Channel</source>
        <translation>Поканальная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluation Kit</source>
        <translation>Ознакомительная версия</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This folder holds several project files. Choose one of them.</source>
        <translation>В этой папке несколько файлов проекта. Выберите один из них.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a project file (*%1) or the folder that holds it.</source>
        <translation>Выберите файл проекта (*%1) или папку, в которой он находится.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>InstallSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstallSdkCard.qml" line="+30"/>
        <source>RESUME</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>InstalledSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstalledSdkCard.qml" line="+35"/>
        <source>Default SDK</source>
        <translation>SDK по умолчанию</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RESUME</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OPEN FOLDER</source>
        <translation>ОТКРЫТЬ ПАПКУ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <location filename="../qml/template/LazyCombobox.qml" line="+182"/>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <location filename="../qml/project/ListProjectDelegate.qml" line="+175"/>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Проект можно обновить. Рекомендуем сделать резервную копию перед обновлением, так как обновлённый проект нельзя вернуть.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Этот проект создан в другой ОС. Включите кросс-ОС поддержку, чтобы собрать и запустить его здесь.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Этот кросс-ОС проект нужно обновить для текущей ОС перед запуском.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>НАСТРОИТЬ И ОБНОВИТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAKE CROSS-OS</source>
        <translation>СДЕЛАТЬ КРОСС-ОС</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UPGRADE CROSS-OS</source>
        <translation>ОБНОВИТЬ КРОСС-ОС</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>FOREIGN OS</source>
        <translation>ДРУГАЯ ОС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>ТРЕБУЕТСЯ ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>КРОСС-ОС</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Open Editor</source>
        <translation>Открыть редактор</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+18"/>
        <source>%1 Options</source>
        <translation>Параметры: %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Open Code IDE</source>
        <translation>Открыть IDE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
</context>
<context>
    <name>ListTaskDelegate</name>
    <message>
        <location filename="../qml/project/ListTaskDelegate.qml" line="+146"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>К концу</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Login or email</source>
        <translation>Логин или e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Required field</source>
        <translation>Обязательное поле</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>Сервер загрузки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>Нужна помощь?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Работать офлайн</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>Нет учётной записи? &lt;a href=&quot;signup&quot;&gt;Зарегистрируйтесь&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+57"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <location filename="../qml/project/MigrateProjectDialog.qml" line="+60"/>
        <source>Upgrade Project</source>
        <translation>Обновление проекта</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You are going to upgrade the project to &lt;b&gt;</source>
        <translation>Проект будет обновлён до &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later.</source>
        <translation>&lt;/b&gt;. Отменить эту операцию или вернуть проект к прежней версии будет нельзя.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Учтите, что некоторые плагины и дополнения могут стать недоступны или работать неправильно.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>Шаблон, необходимый для обновления проекта, недоступен без подключения к сети. Он будет автоматически загружен в &lt;b&gt;папку установки шаблонов&lt;/b&gt; во время обновления. Подключитесь к интернету и повторите попытку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Требуется шаблон %1 (%2). Он будет автоматически загружен в &lt;b&gt;папку установки шаблонов&lt;/b&gt; во время обновления проекта.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Make Backup</source>
        <translation>Сделать резервную копию</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Backup Location</source>
        <translation>Папка резервной копии</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Backup Path</source>
        <translation>Путь резервной копии</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Migrate Content</source>
        <translation>Перенести контент</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patch Project Files</source>
        <translation>Исправить файлы проекта</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About patching project files</source>
        <translation>О правке файлов проекта</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE PROJECT</source>
        <translation>ОБНОВИТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <location filename="../qml/project/MigrationProblemsDialog.qml" line="+23"/>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Как исправить ошибки переноса — в документации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask for help in our Discord chat</source>
        <translation>Попросите помощи в нашем чате Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Project Migration Problems</source>
        <translation>Ошибки переноса проекта</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Проект перенесён с ошибками.&lt;br&gt;Некоторые файлы проекта могли не обновиться.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Один из сценариев обновления завершился с ошибкой.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>ERRORS</source>
        <translation>ОШИБКИ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>...and %1 more.</source>
        <translation>...и ещё %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>See the migration logs for details:</source>
        <translation>Подробности — в журналах переноса:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Резервная копия исходного проекта сохранена в %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TROUBLESHOOTING</source>
        <translation>РЕШЕНИЕ ПРОБЛЕМ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>MissingRunFilesDialog</name>
    <message>
        <location filename="../qml/project/MissingRunFilesDialog.qml" line="+43"/>
        <source>Project Files Missing</source>
        <translation>Отсутствуют файлы проекта</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>They come from its SDK, %1, which is not installed. &lt;b&gt;Upgrade&lt;/b&gt; moves the project to an installed SDK and copies them from there.</source>
        <translation>Они поставляются с его SDK %1, который не установлен. &lt;b&gt;Обновить&lt;/b&gt; переведёт проект на установленный SDK и скопирует их оттуда.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the &lt;b&gt;SDKs&lt;/b&gt; page, then run &lt;b&gt;Configure&lt;/b&gt;.</source>
        <translation>Они поставляются с его SDK %1, который не установлен, и ни один установленный SDK не может принять проект. Установите его SDK на странице &lt;b&gt;SDK&lt;/b&gt;, затем выполните &lt;b&gt;Настроить&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Configure&lt;/b&gt; copies them again from its SDK.</source>
        <translation>&lt;b&gt;Настроить&lt;/b&gt; скопирует их заново из его SDK.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; lacks files that it needs to run, such as %2.</source>
        <translation>В проекте &lt;b&gt;%1&lt;/b&gt; нет файлов, нужных для запуска, например %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE</source>
        <translation>НАСТРОИТЬ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SHOW SDKs</source>
        <translation>ПОКАЗАТЬ SDK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+24"/>
        <source>Assets</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add-ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <location filename="../qml/main/NavigationTable.js" line="+70"/>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Demos</source>
        <translation>Демо</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Docs</source>
        <translation>Документация</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Samples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script</source>
        <translation>Скрипты</translation>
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
        <translation>Сторонние</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Samples Packs</source>
        <translation>Наборы примеров</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <location filename="../qml/sdk/NewSdkBanner.qml" line="+32"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Доступно исправление SDK %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>Доступен SDK %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WHAT&apos;S NEW</source>
        <translation>ЧТО НОВОГО</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <location filename="../qml/sdk/NewSdkPopup.qml" line="+11"/>
        <source>New SDK available</source>
        <translation>Доступен новый SDK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Доступно исправление SDK %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>Доступен SDK %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHAT&apos;S NEW</source>
        <translation>ЧТО НОВОГО</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <location filename="../qml/asset/NoAssetsCard.qml" line="+11"/>
        <location line="+7"/>
        <source>NO ASSETS</source>
        <translation>НЕТ РЕСУРСОВ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You don&apos;t have any assets yet.</source>
        <translation>У вас пока нет ресурсов.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can get new assets in &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>Новые ресурсы можно получить в &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: нажмите кнопку GET на сайте Asset Store, и выбранный ресурс появится на этой вкладке для загрузки и использования.</translation>
    </message>
</context>
<context>
    <name>OfflineDocCard</name>
    <message>
        <location filename="../qml/doc/OfflineDocCard.qml" line="+67"/>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>OpenOnDesktop</name>
    <message>
        <location filename="../src/apps/browser/app/desktop/OpenOnDesktop.h" line="+18"/>
        <source>Error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be opened.</source>
        <translation>Не удалось открыть &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+17"/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Storage Path</source>
        <translation>Папка хранения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>Выберите папку хранения</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>Показывать приветствие</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>На этом рабочем столе нет трея</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qt Path</source>
        <translation>Путь к Qt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>Выберите папку Qt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Download Server</source>
        <translation>Сервер загрузки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>Идёт синхронизация, подождите</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>ВИДЕО ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>Отладка видео</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>Без окна</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Monitors</source>
        <translation>Мониторы</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Stereo 3D</source>
        <translation>Стерео 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <location filename="../qml/package/PackageCard.qml" line="+88"/>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copy as Project</source>
        <translation>Копировать как проект</translation>
    </message>
</context>
<context>
    <name>PackageChoiceDialog</name>
    <message>
        <location filename="../qml/project/PackageChoiceDialog.qml" line="+68"/>
        <source>AVAILABLE</source>
        <translation>ДОСТУПНЫЕ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IN USE</source>
        <translation>ИСПОЛЬЗУЮТСЯ</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
</context>
<context>
    <name>PackageDetailView</name>
    <message>
        <location filename="../qml/package/PackageDetailView.qml" line="+88"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OPEN FOLDER</source>
        <translation>ОТКРЫТЬ ПАПКУ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>Возможности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Requirements</source>
        <translation>Системные требования</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>COPY AS PROJECT</source>
        <translation>КОПИРОВАТЬ КАК ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+66"/>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <location filename="../qml/project/PluginDialog.qml" line="+67"/>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Required by %1</source>
        <translation>Требуется для %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected SDK offers no plugins.</source>
        <translation>Выбранный SDK не содержит плагинов.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+153"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <location filename="../qml/project/ProjectBaseDialog.qml" line="+258"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Имя плагина должно быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Поставщик плагина должен быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Имя плагина не может совпадать с именем существующего плагина-примера</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Cross-OS Project</source>
        <translation>Кроссплатформенный проект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Этот проект настроен для нескольких операционных систем.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>УБРАТЬ ПОДДЕРЖКУ ДРУГОЙ ОС</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select project folder</source>
        <translation>Выберите папку проекта</translation>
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
        <translation>Движок</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Template</source>
        <translation>Шаблон</translation>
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
        <translation>Этот SDK и шаблон не допускают ни одного API, который можно собрать в этой операционной системе. Выберите другой SDK или шаблон.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEATURES</source>
        <translation>ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Component System</source>
        <translation>Система компонентов</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Генератор сред выполнения из командной строки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Build Tool</source>
        <translation>Сборка из командной строки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed и режим без интерфейса</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>Инструменты ИИ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Template Editor Plugin</source>
        <translation>Плагин редактора из шаблона</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Template Engine Plugin</source>
        <translation>Плагин движка из шаблона</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add-ons</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assets</source>
        <translation>Ассеты</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>ProjectFolderLine</name>
    <message>
        <location filename="../qml/project/ProjectFolderLine.qml" line="+25"/>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
</context>
<context>
    <name>ProjectTexts</name>
    <message>
        <location filename="../qml/project/ProjectTexts.js" line="+6"/>
        <source>&lt;b&gt;QUILLORY 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</source>
        <translation>&lt;b&gt;QUILLORY 2 НЕ ПОДДЕРЖИВАЕТ ЭТУ ВЕРСИЮ ПРОЕКТА&lt;/b&gt;, поэтому при запуске возможны ошибки. Используйте Quillory 1.9.* или следуйте &lt;a href=&quot;%1&quot;&gt;инструкциям&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Отсутствуют важные файлы проекта.&lt;/b&gt;&lt;br&gt;Чтобы восстановить их, выберите подходящую версию SDK в окне &lt;b&gt;Настройка проекта&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Created with %n problem(s)</source>
        <translation>
            <numerusform>Создан с %n проблемой</numerusform>
            <numerusform>Создан с %n проблемами</numerusform>
            <numerusform>Создан с %n проблемами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Configured with %n problem(s)</source>
        <translation>
            <numerusform>Настроен с %n проблемой</numerusform>
            <numerusform>Настроен с %n проблемами</numerusform>
            <numerusform>Настроен с %n проблемами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <location filename="../qml/project/ProjectView.qml" line="+249"/>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>No suitable SDKs</source>
        <translation>Нет подходящих SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>У вас нет подходящих SDK для обновления проекта</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Other OS Needs Upgrade</source>
        <translation>Нужно обновление для другой ОС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Файлы для этой ОС обновлены. Откройте проект в другой ОС, чтобы синхронизировать и обновить его файлы.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CREATE NEW</source>
        <translation>СОЗДАТЬ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADD EXISTING</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>List</source>
        <translation>Список</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>Открыть Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>Выйти из Quillory</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>Произошла внутренняя ошибка (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>Логин не найден.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;НЕВЕРНЫЕ ДАННЫЕ&lt;/b&gt;&lt;br/&gt;Проверьте логин и пароль и убедитесь, что </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>e-mail подтверждён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>Учётная запись заблокирована.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>Учётная запись отключена.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;E-MAIL УЖЕ ИСПОЛЬЗУЕТСЯ&lt;/b&gt;&lt;br/&gt;Укажите другой адрес.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЙ КОД&lt;/b&gt;&lt;br/&gt; Скопируйте код из полученного письма и попробуйте снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>Логин уже используется.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>Неизвестная ошибка REST (%1).</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>Версия SDK не поддерживается</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>Эта версия SDK новее тех, что поддерживает текущая версия Quillory. Сначала обновите Quillory или продолжите работу с текущей версией.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>ОБНОВИТЬ QUILLORY</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+164"/>
        <source>NEW QUILLORY</source>
        <translation>НОВЫЙ QUILLORY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+11"/>
        <location line="+26"/>
        <source>Browser install error</source>
        <translation>Ошибка установки Quillory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>Загруженное обновление неполное.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The update could not be installed.</source>
        <translation>Не удалось установить обновление.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/addon/AddonPresenter.cpp" line="+71"/>
        <source>Addon install error</source>
        <translation>Ошибка установки дополнения</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/doc/DocPresenter.cpp" line="+77"/>
        <source>Documentation install error</source>
        <translation>Ошибка установки документации</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="-34"/>
        <source>The downloaded package could not be unpacked.</source>
        <translation>Не удалось распаковать загруженный пакет.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Загрузка больше размера пакета.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service refused the download: %1</source>
        <translation>Сервис отклонил загрузку: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download failed.</source>
        <translation>Загрузка не удалась.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Import SDK</source>
        <translation>Импорт SDK</translation>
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
        <translation>SDK сейчас используется одним или несколькими проектами, поэтому его нельзя обновить или удалить.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>SDK сейчас устанавливается, обновляется или удаляется. Дождитесь завершения операции.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Install SDK</source>
        <translation>Установка SDK</translation>
    </message>
    <message>
        <location line="+343"/>
        <source>SDK install error</source>
        <translation>Ошибка установки SDK</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/tools/ToolsPresenter.cpp" line="+110"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Tool install error</source>
        <translation>Ошибка установки инструмента</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 уже установлен. Удалите его, чтобы загрузить другую версию.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Другая версия %1 уже загружается.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="+57"/>
        <source>Default IDE</source>
        <translation>IDE по умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Другая</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/CreationFailureText.cpp" line="+16"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+105"/>
        <location line="+19"/>
        <source>Target project location is unavailable.</source>
        <translation>Целевое расположение проекта недоступно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project folder is not empty or is in use.</source>
        <translation>Папка проекта не пуста или используется.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK the project needs is not installed.</source>
        <translation>SDK, необходимый проекту, не установлен.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project request is not valid.</source>
        <translation>Запрос проекта недействителен.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The SDK or template the project needs is not offered.</source>
        <translation>SDK или шаблон, необходимый проекту, недоступен.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK or template the project needs could not be installed: %1</source>
        <translation>Не удалось установить SDK или шаблон, необходимый проекту: %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>The download the project needed was stopped.</source>
        <translation>Загрузка, необходимая проекту, была остановлена.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The project file could not be read as it stands now: %1. Nothing in the project folder was changed.</source>
        <translation>Не удалось прочитать файл проекта в его текущем виде: %1. В папке проекта ничего не изменено.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The samples pack the project is made from is being removed.</source>
        <translation>Пакет примеров, из которого создаётся проект, удаляется.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from is neither downloaded nor being downloaded.</source>
        <translation>Пакет примеров, из которого создаётся проект, не загружен и не загружается.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from could not be downloaded or unpacked.</source>
        <translation>Не удалось загрузить или распаковать пакет примеров, из которого создаётся проект.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The SDK or template the project needs could not be downloaded.</source>
        <translation>Не удалось загрузить SDK или шаблон, необходимый проекту.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded template could not be added.</source>
        <translation>Не удалось добавить загруженный шаблон.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK or template the project needs is being removed.</source>
        <translation>SDK или шаблон, необходимый проекту, удаляется.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be completed; the project was not changed.</source>
        <translation>Не удалось завершить резервное копирование; проект не изменён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project files could not be written; nothing was kept.</source>
        <translation>Не удалось записать файлы проекта; ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be updated completely; its previous project file was kept.</source>
        <translation>Не удалось полностью обновить проект; прежний файл проекта сохранён.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectMigration.cpp" line="+26"/>
        <source>Content Migration Log</source>
        <translation>Журнал миграции контента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Migration Log</source>
        <translation>Журнал миграции исходного кода</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Migration Log</source>
        <translation>Журнал миграции шаблона</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>C++ Files</source>
        <translation>Файлы C++</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VS Code Files</source>
        <translation>Файлы VS Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.csproj Files</source>
        <translation>Файлы .csproj</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPlugins.cpp" line="+130"/>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Плагин с указанными именем и поставщиком уже существует.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+35"/>
        <source>invalid format, try updating Quillory</source>
        <translation>неверный формат, попробуйте обновить Quillory</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>this project is already added</source>
        <translation>этот проект уже добавлен</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <translation>файл невозможно прочитать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>error code %1</source>
        <translation>код ошибки %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+97"/>
        <source>These projects inside the project&apos;s folder were left as they are, with all their files:%1</source>
        <translation>Эти проекты внутри папки проекта оставлены как есть, со всеми их файлами:%1</translation>
    </message>
    <message>
        <location line="+503"/>
        <source>new version: %1</source>
        <translation>новая версия: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+40"/>
        <source>Project Creation Failed</source>
        <translation>Не удалось создать проект</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The project in &lt;b&gt;%1&lt;/b&gt; could not be added: %2</source>
        <translation>Не удалось добавить проект в &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Project Created with Problems</source>
        <translation>Проект создан с проблемами</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was created with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; создан с %n проблемой; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; создан с %n проблемами; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; создан с %n проблемами; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Project Configured with Problems</source>
        <translation>Проект настроен с проблемами</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was configured with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; настроен с %n проблемой; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; настроен с %n проблемами; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Проект &lt;b&gt;%1&lt;/b&gt; настроен с %n проблемами; что не удалось, указано в журнале: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+2"/>
        <source>Your Changes Were Kept</source>
        <translation>Ваши изменения сохранены</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+41"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours and stand where the program places a file; they were left as they are, with what they hold, and the program&apos;s versions were written beside them:%2</source>
        <translation>Эти папки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам и стоят там, где программа размещает файл; они оставлены как есть, со своим содержимым, а версии программы записаны рядом с ними:%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours; they were left as they are, and the program&apos;s versions were written beside them:%2</source>
        <translation>Эти ссылки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам; они оставлены как есть, а версии программы записаны рядом с ними:%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; that you changed were left as they are; the program&apos;s versions were written beside them:%2</source>
        <translation>Эти изменённые вами файлы проекта &lt;b&gt;%1&lt;/b&gt; оставлены как есть; версии программы записаны рядом с ними:%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours, and were left with what they hold where the program would have removed them:%2</source>
        <translation>Эти папки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам и оставлены со своим содержимым там, где программа удалила бы их:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Эти ссылки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам и оставлены там, где программа удалила бы их:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours: the program makes one there only where none stands, so they stay yours, with what you put in them:%2</source>
        <translation>Эти папки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам: программа создаёт там папку, только если её нет, поэтому они остаются вашими вместе со всем, что вы в них положили:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Эти ссылки проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам: программа размещает там свои, только если там ничего нет, и ничего поверх них не записала:%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Эти файлы проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам: программа размещает там свои, только если там ничего нет, и ничего поверх них не записала:%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The configuration added these folders to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Настройка добавила в &lt;b&gt;%1&lt;/b&gt; эти папки, которых в нём не было:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration added these links to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Настройка добавила в &lt;b&gt;%1&lt;/b&gt; эти ссылки, которых в нём не было:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-511"/>
        <source>These projects inside the deleted folder stay, with the folders that hold them:%1</source>
        <translation>Эти проекты внутри удалённой папки остаются вместе с папками, в которых они лежат:%1</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Other Projects Kept</source>
        <translation>Другие проекты сохранены</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-16"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Эти файлы проекта &lt;b&gt;%1&lt;/b&gt; принадлежат вам и оставлены там, где программа удалила бы их:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+164"/>
        <source>Files Added to the Project</source>
        <translation>Файлы, добавленные в проект</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+12"/>
        <source>The configuration added these files to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Настройка добавила в &lt;b&gt;%1&lt;/b&gt; эти файлы, которых в нём не было:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+57"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+101"/>
        <location line="+36"/>
        <location line="+17"/>
        <source>Project Configuration Failed</source>
        <translation>Не удалось настроить проект</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-2"/>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+37"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-52"/>
        <source>the project name is not a valid file name</source>
        <translation>имя проекта не является допустимым именем файла</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>the file is damaged or is not a project file</source>
        <translation>файл повреждён или не является файлом проекта</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+85"/>
        <source>Project Import Failed</source>
        <translation>Не удалось импортировать проект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Не удалось импортировать проект &lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot Open Editor</source>
        <translation>Не удалось открыть редактор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Не удалось запустить проект</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Project File Not Read</source>
        <translation>Файл проекта не прочитан</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. The project&apos;s settings as last read are used.</source>
        <translation>Не удалось прочитать файл проекта %1&lt;br&gt;в его нынешнем виде: %2. Используются настройки проекта, прочитанные в последний раз.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Settings Not Saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 The settings you chose are used for this start only.</source>
        <translation>%1 Выбранные настройки используются только для этого запуска.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The project file of %1&lt;br&gt;was left as it is and not saved: it %2.</source>
        <translation>Файл проекта %1&lt;br&gt;оставлен как есть и не сохранён: он %2.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cannot Run Demo</source>
        <translation>Не удалось запустить демо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the demo and choose a default SDK first.</source>
        <translation>Сначала установите демо и выберите SDK по умолчанию.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This project is being created.</source>
        <translation>Этот проект сейчас создаётся.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is already in your list as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Этот проект уже есть в вашем списке под именем &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Rename failed</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep Data is not possible: nothing was removed.</source>
        <translation>Сохранить данные невозможно: ничего не удалено.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot Remove Project</source>
        <translation>Не удалось удалить проект</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>These sample projects were deleted with their folders:%1</source>
        <translation>Эти проекты из примеров удалены вместе с их папками:%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Projects Deleted</source>
        <translation>Проекты из примеров удалены</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These sample projects were not deleted, or not whole:%1</source>
        <translation>Эти проекты из примеров не удалены или удалены не полностью:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Projects Not Deleted</source>
        <translation>Проекты из примеров не удалены</translation>
    </message>
    <message>
        <location line="-684"/>
        <source>Project Deletion Incomplete</source>
        <translation>Проект удалён не полностью</translation>
    </message>
    <message>
        <location line="-374"/>
        <source>These files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there:%2</source>
        <translation>Эти файлы в &lt;b&gt;%1&lt;/b&gt; не удалось удалить, они остались на месте:%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files and folders could not be placed in the project:%1</source>
        <translation>Эти файлы и папки не удалось поместить в проект:%1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-35"/>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+356"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there; the project stays in the list.</source>
        <translation>Некоторые файлы в &lt;b&gt;%1&lt;/b&gt; не удалось удалить, они остались на месте; проект остаётся в списке.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there.</source>
        <translation>Некоторые файлы в &lt;b&gt;%1&lt;/b&gt; не удалось удалить, они остались на месте.</translation>
    </message>
    <message>
        <location line="+549"/>
        <source>The project was not renamed; its file was left as it is.</source>
        <translation>Проект не переименован; его файл оставлен как есть.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-187"/>
        <source>Project Not Deleted</source>
        <translation>Проект не удалён</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-35"/>
        <source>Quillory does not delete &lt;b&gt;%1&lt;/b&gt;: it is your home folder, one of your own folders such as Downloads or Documents, or a folder that holds one. Nothing was deleted.</source>
        <translation>Quillory не удаляет &lt;b&gt;%1&lt;/b&gt;: это ваша домашняя папка, одна из ваших личных папок, например «Загрузки» или «Документы», или папка, которая содержит такую папку. Ничего не удалено.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This location is inside the folder of project %1.</source>
        <translation>Это расположение находится внутри папки проекта %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This location holds the folder of project %1.</source>
        <translation>Это расположение содержит папку проекта %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillory cannot tell whether this location is inside the folder of another project or holds one: a folder on its path cannot be looked at.</source>
        <translation>Quillory не может определить, находится ли это расположение в папке другого проекта или содержит её: одну из папок на его пути невозможно просмотреть.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file holds another project</source>
        <translation>файл содержит другой проект</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you may not read the file: see the permissions of the file and of its folder</source>
        <translation>у вас нет права читать файл: проверьте права доступа к файлу и его папке</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The backup folder must be outside the folders of other projects: this one is inside the folder of project %1.</source>
        <translation>Папка резервной копии должна находиться вне папок других проектов: эта папка находится внутри папки проекта %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup folder must not hold the folders of other projects: this one holds the folder of project %1.</source>
        <translation>Папка резервной копии не должна содержать папки других проектов: эта папка содержит папку проекта %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-156"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Имя плагина должно быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Поставщик плагина должен быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>You already have project %1 in this location</source>
        <translation>В этом расположении уже есть проект %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Target project location is not empty</source>
        <translation>Целевое расположение проекта не пусто</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>This location is inside project %1, which is being created.</source>
        <translation>Это расположение находится внутри проекта %1, который сейчас создаётся.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-261"/>
        <source>the project is being created</source>
        <translation>проект сейчас создаётся</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+126"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. %3</source>
        <translation>Файл проекта %1&lt;br&gt;не удалось прочитать в его текущем виде: %2. %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The project was not configured; nothing in its folder was changed.</source>
        <translation>Проект не настроен; в его папке ничего не изменено.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The backup folder must be outside the project folder.</source>
        <translation>Папка резервной копии должна находиться вне папки проекта.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backup location is a link</source>
        <translation>Расположение резервной копии является ссылкой</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup location is not a folder</source>
        <translation>Расположение резервной копии не является папкой</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup location cannot be read</source>
        <translation>Не удаётся прочитать расположение резервной копии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup location is not empty</source>
        <translation>Папка резервной копии не пуста</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+12"/>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Не удалось перевести на Cross-OS</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The project was not upgraded; nothing in its folder was changed.</source>
        <translation>Проект не обновлён; в его папке ничего не изменено.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BRAKMOR SDK %1 is available for this OS.</source>
        <translation>Для этой ОС нет BRAKMOR SDK %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Не удалось отключить поддержку Cross-OS</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Cross-OS support was not removed; nothing in the project folder was changed.</source>
        <translation>Поддержка Cross-OS не отключена; в папке проекта ничего не изменено.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>SDK, с которым был создан этот проект, не установлен: %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-95"/>
        <source>Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.</source>
        <translation>Имя проекта слишком длинное: не более %1 латинских символов, символов других алфавитов — меньше.</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="-33"/>
        <source>Development</source>
        <translation>Сборка для разработки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Релизная сборка</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Float</source>
        <translation>Одинарная (float)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double</source>
        <translation>Двойная (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../qml/queue/Queue.js" line="+18"/>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>Ожидание подключения</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>tries again at %1</source>
        <translation>повтор в %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>retrying within a minute</source>
        <translation>повтор в течение минуты</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Service error</source>
        <translation>Ошибка сервиса</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>Удаление проекта</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>Невозможно закрыть приложение, пока выполняется текущая операция. Quillory закроется после её завершения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>Не закрывать</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <location filename="../qml/project/RemoveCrossOsDialog.qml" line="+12"/>
        <source>Remove Cross-OS Support?</source>
        <translation>Убрать поддержку нескольких ОС?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Будут удалены двоичные файлы другой операционной системы, и проект станет проектом для одной ОС. Файлы текущей операционной системы сохранятся. Поддержку нескольких ОС можно включить позже.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>УБРАТЬ ПОДДЕРЖКУ ДРУГОЙ ОС</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <location filename="../qml/project/RemoveProjectDialog.qml" line="+29"/>
        <source>Delete Project</source>
        <translation>Удаление проекта</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the project&apos;s own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;the project file itself and the project&apos;s own sources and build files, beside it and in the source folder, not those of the engine and add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; безвозвратно удаляет папку проекта со всем содержимым.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; удаляет все файлы проекта, кроме:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;собственных данных проекта в папке data: его миров и того, что принесли его шаблон или демо, но не файлов движка, плагинов, дополнений и ассетов:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;самого файла проекта и собственных исходников и файлов сборки проекта рядом с ним и в папке source, но не файлов движка и дополнений:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;файлов, созданных пользователем&lt;/li&gt;&lt;li&gt;файлов, изменённых пользователем&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 deletes this folder:</source>
        <translation>%1 удаляет эту папку:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>These projects inside its folder stay, with the folders that hold them:%1</source>
        <translation>Эти проекты внутри его папки останутся вместе с папками, в которых они лежат:%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DELETE ALL</source>
        <translation>УДАЛИТЬ ВСЁ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP DATA</source>
        <translation>СОХРАНИТЬ ДАННЫЕ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <location filename="../qml/demo/RevokedSdkNotice.qml" line="+24"/>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Демо больше недоступны для этой версии SDK (&lt;b&gt;%1&lt;/b&gt;). Обновитесь до &lt;b&gt;%2&lt;/b&gt; или выберите другой SDK.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE SDK</source>
        <translation>ОБНОВИТЬ SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <location filename="../qml/project/RunEditorDialog.qml" line="+32"/>
        <source>Customize Brakmor Editor Options</source>
        <translation>Параметры редактора Brakmor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Additional arguments</source>
        <translation>Дополнительные аргументы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile включён</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <location filename="../qml/project/RunIdeDialog.qml" line="+37"/>
        <source>Customize Code Options</source>
        <translation>Параметры кода</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select IDE</source>
        <translation>Выберите IDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>$(Folder) — Project folder path (e.g., %1)
$(File) — IDE project file path (e.g., %2)</source>
        <translation>$(Folder) — путь к папке проекта (например, %1)
$(File) — путь к файлу проекта IDE (например, %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <location filename="../qml/project/RunProjectDialog.qml" line="+41"/>
        <source>Customize Run Options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile включён</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binary</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>ЗАПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>SampleListView</name>
    <message>
        <location filename="../qml/sample/SampleListView.qml" line="+119"/>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit Content</source>
        <translation>Редактировать контент</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit in IDE</source>
        <translation>Редактировать в IDE</translation>
    </message>
</context>
<context>
    <name>SamplesCaption</name>
    <message>
        <location filename="../qml/project/SamplesCaption.qml" line="+31"/>
        <source>%1 SAMPLES</source>
        <translation>ПРИМЕРЫ %1</translation>
    </message>
</context>
<context>
    <name>SamplesPackInstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackInstallDialog.qml" line="+74"/>
        <source>A project of this samples pack is made as soon as its download has finished.</source>
        <translation>Проект этого пакета примеров будет создан, как только завершится его загрузка.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No installed SDK can take this samples pack. Install an SDK of version %1 first.</source>
        <translation>Ни один установленный SDK не подходит для этого пакета примеров. Сначала установите SDK версии %1.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Create New Samples Project</source>
        <translation>Создать проект примеров</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A project of this samples pack is being made. The Projects page shows how far it has got.</source>
        <translation>Проект из этого пакета примеров создаётся. На странице «Проекты» видно, как далеко продвинулась работа.</translation>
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
        <translation>Папка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Выберите папку проекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Выберите папку для проекта.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Project folder: %1</source>
        <translation>Папка проекта: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
</context>
<context>
    <name>SamplesPackReinstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackReinstallDialog.qml" line="+23"/>
        <source>Reinstall samples</source>
        <translation>Переустановить примеры</translation>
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
        <translation>Папка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Выберите папку проекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Выберите папку для проекта.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
</context>
<context>
    <name>SamplesPackSample</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackSample.qml" line="+50"/>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit in Editor</source>
        <translation>Открыть в редакторе</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Source</source>
        <translation>Открыть исходники</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackView.qml" line="+150"/>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>УСТАНОВИТЬ НАБОР ПРИМЕРОВ КАК ПРОЕКТ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAMPLES PROJECT</source>
        <translation>ПРОЕКТ ПРИМЕРОВ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REINSTALL</source>
        <translation>ПЕРЕУСТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>ИСХОДНИКИ НА GITHUB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The samples are not installed. Install the samples pack as a project to use them.</source>
        <translation>Примеры не установлены. Установите набор примеров как проект, чтобы пользоваться ими.</translation>
    </message>
</context>
<context>
    <name>SamplesPage</name>
    <message>
        <location filename="../qml/sample/SamplesPage.qml" line="+79"/>
        <source>Demos</source>
        <translation>Демо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script</source>
        <translation>Скрипты</translation>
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
        <translation>Сторонние</translation>
    </message>
</context>
<context>
    <name>SdkCard</name>
    <message>
        <location filename="../qml/sdk/SdkCard.qml" line="+42"/>
        <source>Unpacking %1</source>
        <translation>Распаковка %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Installation failed</source>
        <translation>Ошибка установки</translation>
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
        <translation>Добавить SDK</translation>
    </message>
</context>
<context>
    <name>SdkPage</name>
    <message>
        <location filename="../qml/sdk/SdkPage.qml" line="+65"/>
        <source>SDKs</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD SDK</source>
        <translation>ДОБАВИТЬ SDK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No SDK is installed yet. Add one to create and run projects.</source>
        <translation>SDK пока не установлен. Добавьте SDK, чтобы создавать и запускать проекты.</translation>
    </message>
</context>
<context>
    <name>SdkRemovalDialog</name>
    <message>
        <location filename="../qml/sdk/SdkRemovalDialog.qml" line="+30"/>
        <source>%1: which of its files are your own cannot be told; all of them will be deleted</source>
        <translation>%1: не удаётся определить, какие из его файлов ваши; все они будут удалены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: none of its files are your own</source>
        <translation>%1: среди его файлов нет ваших</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n file(s) or folder(s) of your own will be deleted with it</source>
        <translation>
            <numerusform>%1: вместе с ним будет удалён %n ваш файл или папка</numerusform>
            <numerusform>%1: вместе с ним будут удалены %n ваших файла или папки</numerusform>
            <numerusform>%1: вместе с ним будут удалены %n ваших файлов или папок</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upgrade SDK</source>
        <translation>Обновление SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uninstall SDK</source>
        <translation>Удаление SDK</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 will be replaced by version %2.</source>
        <translation>%1 будет заменён версией %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 will be removed from this computer.</source>
        <translation>%1 будет удалён с этого компьютера.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove demo projects and documentation</source>
        <translation>Удалить демопроекты и документацию</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Удалить проекты из примеров (могут содержать ваши изменения)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Looking for the sample projects and your files in them…</source>
        <translation>Поиск проектов из примеров и ваших файлов в них…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK has no sample projects on this computer.</source>
        <translation>На этом компьютере нет проектов из примеров этого SDK.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These projects will be deleted with their folders:</source>
        <translation>Эти проекты будут удалены вместе с их папками:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These projects inside its folder stay, with the folders that hold them:</source>
        <translation>Эти проекты внутри его папки останутся вместе с папками, в которых они лежат:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЙ ВВОД&lt;/b&gt;&lt;br/&gt;Значение должно быть не длиннее 50 символов и содержать только буквы, цифры, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; или пробелы.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;НЕВЕРНЫЕ ДАННЫЕ&lt;/b&gt;&lt;br/&gt;Проверьте e-mail; пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;REQUIRED FIELDS&lt;/b&gt;&lt;br/&gt;Fill in every field marked in red.</source>
        <translation>&lt;b&gt;ОБЯЗАТЕЛЬНЫЕ ПОЛЯ&lt;/b&gt;&lt;br/&gt;Заполните все поля, отмеченные красным.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Необходимо принять лицензионное соглашение и политику конфиденциальности! Отметьте соответствующий пункт, чтобы завершить регистрацию.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Create an account</source>
        <translation>Создать учётную запись</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>Автоопределение...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>Присылать новости и обновления</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>Я принимаю условия использования и политику конфиденциальности</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>Я принимаю &lt;a href=&quot;%1&quot;&gt;условия использования&lt;/a&gt; и &lt;a href=&quot;%2&quot;&gt;политику конфиденциальности&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+45"/>
        <source>SUBMIT</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>Уже есть учётная запись? &lt;a href=&quot;signin&quot;&gt;Войдите&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Confirm your email</source>
        <translation>Подтвердите e-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>Мы отправили код на %1. Введите его ниже.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;Назад&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>Ваша учётная запись готова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>НАЧАТЬ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Работать офлайн</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/ProjectItems.cpp" line="+30"/>
        <source>Creating Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuring Project</source>
        <translation>Настройка проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing Project</source>
        <translation>Удаление проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backing Up Project</source>
        <translation>Резервное копирование проекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrading to Cross-OS</source>
        <translation>Перевод на несколько ОС</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading SDK</source>
        <translation>Загрузка SDK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing SDK</source>
        <translation>Установка SDK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading template</source>
        <translation>Загрузка шаблона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing template</source>
        <translation>Установка шаблона</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading samples pack</source>
        <translation>Загрузка пакета примеров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing samples pack</source>
        <translation>Установка пакета примеров</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>Ожидание подключения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service error, retrying within a minute</source>
        <translation>Ошибка сервиса, повтор в течение минуты</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TaskGroup</name>
    <message>
        <location filename="../qml/queue/TaskGroup.qml" line="+31"/>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+49"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloaded %1 of %2</source>
        <translation>Загружено %1 из %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removing</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Загрузка больше размера пакета.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required at least %1 of free space.</source>
        <translation>Требуется не менее %1 свободного места.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <location filename="../qml/template/TemplateCard.qml" line="+145"/>
        <source>Create project</source>
        <translation>Создать проект</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>SDK version: %1</source>
        <translation>Версия SDK: %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Version manager</source>
        <translation>Управление версиями</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <location filename="../qml/template/TemplateCreateProjectDialog.qml" line="+88"/>
        <source>%1 %2 (%3 download) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (загрузка %3) будет загружен в &lt;b&gt;папку установки шаблонов&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 (%2 download) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (загрузка %2) будет загружен в папку &lt;b&gt;Хранилище&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+319"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>Инструменты ИИ</translation>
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
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CREATE NEW PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Command-line Build Tool</source>
        <translation>Сборка из командной строки</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Генератор сред выполнения из командной строки</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Component System</source>
        <translation>Система компонентов</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Create Project from %1</source>
        <translation>Создание проекта из шаблона %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>FEATURES</source>
        <translation>ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed и режим без интерфейса</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+6"/>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Имя плагина должно быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Поставщик плагина должен быть допустимым идентификатором</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Plugins (%1)</source>
        <translation>Плагины (%1)</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+6"/>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+5"/>
        <source>Project Name</source>
        <translation>Имя проекта</translation>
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
        <translation>Выберите папку проекта</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select template installation folder</source>
        <translation>Выберите папку установки шаблона</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Template Editor Plugin</source>
        <translation>Плагин редактора из шаблона</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Template Engine Plugin</source>
        <translation>Плагин движка из шаблона</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+7"/>
        <source>Template Installation Path</source>
        <translation>Папка установки шаблонов</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This template version offers no API for this system.</source>
        <translation>Эта версия шаблона не предлагает API для этой системы.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Имя плагина не может совпадать с именем существующего плагина-примера</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <location filename="../qml/template/TemplateEmptyCard.qml" line="+63"/>
        <source>ADD TEMPLATE</source>
        <translation>ДОБАВИТЬ ШАБЛОН</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+23"/>
        <source>NO TEMPLATES</source>
        <translation>НЕТ ШАБЛОНОВ</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select template folder</source>
        <translation>Выберите папку шаблона</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>To start working, you can:</source>
        <translation>Чтобы начать работу, вы можете:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You do not have templates yet.</source>
        <translation>У вас пока нет шаблонов.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Добавить существующий шаблон с локального диска (после этого он будет доступен отсюда).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <location filename="../qml/template/TemplateInfoPopup.qml" line="+88"/>
        <source>CREATE PROJECT</source>
        <translation>СОЗДАТЬ ПРОЕКТ</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <location filename="../qml/template/TemplateInfoVersionsTable.qml" line="+28"/>
        <location line="+86"/>
        <source>Hide Info</source>
        <translation>Скрыть сведения</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+87"/>
        <source>Show Info</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Supported SDK Versions</source>
        <translation>Поддерживаемые версии SDK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateInstallDialog.qml" line="+48"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Download Template</source>
        <translation>Загрузка шаблона</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select installation folder</source>
        <translation>Выберите папку установки</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Template Installation Path</source>
        <translation>Папка установки шаблонов</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <location filename="../qml/project/TemplatePlugin.qml" line="+45"/>
        <source>Plugin Name</source>
        <translation>Имя плагина</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Plugin Vendor</source>
        <translation>Поставщик плагина</translation>
    </message>
</context>
<context>
    <name>TemplateTopic</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplateUtils.cpp" line="+35"/>
        <source>Base</source>
        <translation>Базовые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>Симуляция</translation>
    </message>
</context>
<context>
    <name>TemplateUninstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateUninstallDialog.qml" line="+16"/>
        <source>Delete Template Version?</source>
        <translation>Удалить версию шаблона?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version %1 of the template &quot;%2&quot; will be deleted from this computer.</source>
        <translation>Версия %1 шаблона «%2» будет удалена с этого компьютера.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <location filename="../qml/template/TemplateVersionsMenu.qml" line="+108"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Version manager</source>
        <translation>Управление версиями</translation>
    </message>
</context>
<context>
    <name>ToolCard</name>
    <message>
        <location filename="../qml/tools/ToolCard.qml" line="+65"/>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>Не удалось загрузить список.</translation>
    </message>
</context>
<context>
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+12"/>
        <source>Install New Quillory Update?</source>
        <translation>Установить новое обновление Quillory?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A new Quillory version is required for flawless running of the latest SDK version.</source>
        <translation>Для безупречной работы последней версии SDK нужна новая версия Quillory.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>ПОЗЖЕ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <location filename="../qml/project/Utils.js" line="+9"/>
        <source>Float Precision</source>
        <translation>Одинарная точность (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Precision</source>
        <translation>Двойная точность (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Плагины движка и редактора не могут иметь одинаковые имена</translation>
    </message>
</context>
<context>
    <name>VersionSizeText</name>
    <message>
        <location filename="../qml/template/VersionSizeText.qml" line="+18"/>
        <source>%1 installed</source>
        <translation>на диске %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 download</source>
        <translation>загрузка %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download size unknown</source>
        <translation>Размер загрузки неизвестен</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <location filename="../src/apps/browser/app/settings/ResolutionPresetModel.cpp" line="+25"/>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Пользовательское</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/settings/VideoOptionTexts.cpp" line="+11"/>
        <source>Single</source>
        <translation>Один монитор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround 3x1</source>
        <translation>Surround 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall Auto</source>
        <translation>Стена (авто)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x1</source>
        <translation>Стена 2x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 1x2</source>
        <translation>Стена 1x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x2</source>
        <translation>Стена 2x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x1</source>
        <translation>Стена 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x2</source>
        <translation>Стена 3x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 4x1</source>
        <translation>Стена 4x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 5x1</source>
        <translation>Стена 5x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Screen</source>
        <translation>Изогнутый экран</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 180</source>
        <translation>Линейная панорама 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 360</source>
        <translation>Линейная панорама 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 180</source>
        <translation>Изогнутая панорама 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 360</source>
        <translation>Изогнутая панорама 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 180</source>
        <translation>Рыбий глаз 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 360</source>
        <translation>Рыбий глаз 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Отключено</translation>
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
        <translation>Два выхода</translation>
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
        <translation>Рядом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top-and-Bottom</source>
        <translation>Сверху и снизу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlaced</source>
        <translation>Чересстрочный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anaglyph</source>
        <translation>Анаглиф</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Varjo</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Buffer</source>
        <translation>Четверная буферизация</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+11"/>
        <source>Welcome to Quillory</source>
        <translation>Добро пожаловать в Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>Устанавливайте SDK движка, дополнения и инструменты, создавайте и запускайте проекты и следите за каждой загрузкой в колонке слева.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>НАЧАТЬ</translation>
    </message>
</context>
</TS>
