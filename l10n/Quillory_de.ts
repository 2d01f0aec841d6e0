<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>Über Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1 (Build %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>Die Roboto-Schriften stehen unter der Apache License, Version 2.0. Die Symbole sind Quillorys eigene.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddOnsStoreView</name>
    <message>
        <location filename="../qml/asset/AddOnsStoreView.qml" line="+47"/>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>Seit Version 2.17 werden Assets &lt;b&gt;direkt aus dem Add-On Store&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>Heruntergeladene Asset-Pakete können Sie direkt im Editor öffnen und entpacken.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>GO TO ADD-ON STORE</source>
        <translation>ZUM ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkDialog</name>
    <message>
        <location filename="../qml/sdk/AddSdkDialog.qml" line="+23"/>
        <source>Add SDK</source>
        <translation>SDK hinzufügen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Import SDK</source>
        <translation>SDK importieren</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+6"/>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download size: %1</source>
        <translation>Download-Größe: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk size: %1</source>
        <translation>Speicherbedarf: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install folder</source>
        <translation>Installationsordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the install folder</source>
        <translation>Installationsordner wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <location filename="../qml/project/AddonDialog.qml" line="+19"/>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>Ziehen Sie ein verfügbares Add-on in die rechte Liste, um es hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed add-ons</source>
        <translation>Installierte Add-ons verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No add-ons installed for %1 %2</source>
        <translation>Für %1 %2 sind keine Add-ons installiert</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+32"/>
        <source>Read more in the documentation</source>
        <translation>Mehr dazu in der Dokumentation</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+51"/>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>Der Editor gehört zum SDK und wird nicht aus Ihrem Projekt erstellt.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Debug-Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Führen Sie &lt;b&gt;Configure&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren. Um stattdessen den Release-Editor zu öffnen, schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Release-Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>Führen Sie &lt;b&gt;Configure&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren. Um stattdessen den Debug-Editor zu starten, schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Debug-Build fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>Erstellen Sie das Projekt in Debug, oder schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Customize Run Options&lt;/b&gt; aus, um den Release-Build zu starten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Release-Build fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>Erstellen Sie das Projekt in Release, oder schalten Sie die Option &lt;b&gt;Debug&lt;/b&gt; im Dialog &lt;b&gt;Customize Run Options&lt;/b&gt; ein, um den Debug-Build zu starten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The application could not be started.</source>
        <translation>Die Anwendung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Anwendung nicht gefunden: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build the project and try again.</source>
        <translation>Erstellen Sie das Projekt und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Um die gestartete Anwendung zu ändern, verwenden Sie den Dialog &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Der Editor fehlt: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>Führen Sie &lt;b&gt;Configure&lt;/b&gt; für das Projekt aus, um ihn erneut zu kopieren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Die in den Startoptionen festgelegte Anwendung wurde nicht gefunden: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>Prüfen Sie den Namen im Feld &lt;b&gt;Binary&lt;/b&gt;, oder setzen Sie &lt;b&gt;Application&lt;/b&gt; auf &lt;b&gt;Default&lt;/b&gt; zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>Beide Optionen befinden sich im Dialog &lt;b&gt;Customize Run Options&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>Der Befehl &lt;b&gt;dotnet&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>C#-Projekte werden über .NET gestartet. Installieren Sie es, prüfen Sie, dass &lt;b&gt;dotnet&lt;/b&gt; im PATH liegt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Die Datei ist vorhanden, wurde aber nicht gestartet: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Das System meldet: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>Prüfen Sie die Zugriffsrechte der Datei und stellen Sie sicher, dass sie nicht von einem anderen Programm gesperrt oder von Antivirensoftware blockiert wird.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The world &lt;b&gt;%1&lt;/b&gt; cannot be opened: its name cannot be passed to the engine.</source>
        <translation>Die Welt &lt;b&gt;%1&lt;/b&gt; kann nicht geöffnet werden: Ihr Name kann nicht an die Engine übergeben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a world whose name holds no double quotes, command separators or control characters.</source>
        <translation>Wählen Sie eine Welt, deren Name keine doppelten Anführungszeichen, Befehlstrenner oder Steuerzeichen enthält.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please provide a project name</source>
        <translation>Bitte geben Sie einen Projektnamen an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>Der Projektname &quot;%1&quot; ist reserviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen.</source>
        <translation>Der Projektname darf nur Buchstaben, Ziffern, Leerzeichen, Bindestriche (-) und Unterstriche (_) enthalten. Er darf nicht mit einer Ziffer oder einem Bindestrich beginnen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please provide project location path</source>
        <translation>Bitte geben Sie den Speicherort des Projekts an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project location path is invalid</source>
        <translation>Der Speicherort des Projekts ist ungültig</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>is of a version this Quillory does not know; try updating Quillory</source>
        <translation>hat eine Version, die dieses Quillory nicht kennt; versuchen Sie, Quillory zu aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>now holds another project</source>
        <translation>enthält jetzt ein anderes Projekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds a project name that is not a valid file name</source>
        <translation>enthält einen Projektnamen, der kein gültiger Dateiname ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is damaged, half edited or not a project file</source>
        <translation>ist beschädigt, halb bearbeitet oder keine Projektdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>may not be read by you: see the permissions of the file and of its folder</source>
        <translation>darf von Ihnen nicht gelesen werden: Prüfen Sie die Berechtigungen der Datei und ihres Ordners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not a file Quillory can read: a link, a pipe, or too large</source>
        <translation>ist keine Datei, die Quillory lesen kann: ein Link, eine Pipe oder zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be written</source>
        <translation>konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be read (error code %1)</source>
        <translation>konnte nicht gelesen werden (Fehlercode %1)</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/asset/AssetPresenter.cpp" line="+122"/>
        <source>Asset install error</source>
        <translation>Fehler bei der Installation des Assets</translation>
    </message>
    <message>
        <location line="+188"/>
        <location line="+5"/>
        <source>Sdk warning</source>
        <translation>SDK-Warnung</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>Legen Sie SDK 2.15.1+ als Standard-SDK fest, um dieses Asset anzuzeigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This asset is not supported by the default SDK.</source>
        <translation>Dieses Asset wird vom Standard-SDK nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/demo/DemoPresenter.cpp" line="+82"/>
        <source>Demo install error</source>
        <translation>Fehler bei der Installation der Demo</translation>
    </message>
</context>
<context>
    <name>App::Launcher</name>
    <message>
        <location filename="../src/apps/browser/Launcher.cpp" line="+286"/>
        <source>Cannot write to the installation directory %1. Reinstall Quillory into a writable location.</source>
        <translation>In das Installationsverzeichnis %1 kann nicht geschrieben werden. Installieren Sie Quillory erneut an einem beschreibbaren Ort.</translation>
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
        <translation>Quillory kann seinen Konfigurationsordner %1 nicht sperren und daher nicht sicherstellen, dass es nur einmal läuft. Prüfen Sie, ob in den Ordner geschrieben werden kann, und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>Quillory kann seinen Datenordner %1 nicht sperren und daher nicht sicherstellen, dass es nur einmal läuft. Prüfen Sie, ob in den Ordner geschrieben werden kann, und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the file, and start Quillory again.</source>
        <translation>Ein früherer Lauf von Quillory hat die Sperrdatei %1 hinterlassen, und Quillory kann sie nicht entfernen. Entfernen Sie die Datei, und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another account&apos;s Quillory holds the lock file %1, so Quillory cannot make sure that it runs only once for you. Have the folder made writable for you alone, or remove the file once that Quillory has ended, and start Quillory again.</source>
        <translation>Das Quillory eines anderen Kontos hält die Sperrdatei %1, daher kann Quillory nicht sicherstellen, dass es für Sie nur einmal läuft. Lassen Sie den Ordner nur für Sie beschreibbar machen, oder entfernen Sie die Datei, sobald jenes Quillory beendet ist, und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make sure that it runs only once. Remove it, and start Quillory again.</source>
        <translation>Quillory kann seine Sperrdatei %1 nicht verwenden, da dort etwas anderes als eine Datei liegt, und kann daher nicht sicherstellen, dass es nur einmal läuft. Entfernen Sie es, und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillory is already running for this user, and this start cannot reach it. Switch to the running Quillory, or quit it and start Quillory again.</source>
        <translation>Quillory läuft für diesen Benutzer bereits, und dieser Start kann es nicht erreichen. Wechseln Sie zum laufenden Quillory, oder beenden Sie es und starten Sie Quillory erneut.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>Die Online-Verbindung ist fehlgeschlagen. Es wird in den Offline-Modus gewechselt.</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>An update of Quillory was interrupted, and the installation in %1 could not be restored. Reinstall Quillory.</source>
        <translation>Eine Aktualisierung von Quillory wurde unterbrochen, und die Installation in %1 konnte nicht wiederhergestellt werden. Installieren Sie Quillory erneut.</translation>
    </message>
</context>
<context>
    <name>App::SamplePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sample/SamplePresenter.cpp" line="+276"/>
        <source>Cannot Run Sample</source>
        <translation>Beispiel kann nicht gestartet werden</translation>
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
        <translation>Fehler bei der Installation der Beispiele</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+14"/>
        <source>Installing Samples</source>
        <translation>Installation der Beispiele</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The downloaded samples pack is %1, not %2 as asked for.</source>
        <translation>Das heruntergeladene Beispielpaket ist %1, nicht wie angefordert %2.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The downloaded samples pack %1 could not be unpacked.</source>
        <translation>Das heruntergeladene Beispielpaket %1 konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>Die Beispiele konnten nicht deinstalliert werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>Ein Paket mit derselben ID oder demselben Pfad existiert bereits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>Die Manifestdatei wurde nicht gefunden oder ist nicht zugänglich. Stellen Sie sicher, dass die Datei existiert und Sie die nötigen Zugriffsrechte haben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid file format or the file is broken.</source>
        <translation>Ungültiges Dateiformat oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>Der Beispielordner ist ungültig. Dieses Beispielpaket ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>Beim Herunterladen der Beispiele vom Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insufficient hard disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 of free space is required.</source>
        <translation>Mindestens %1 freier Speicherplatz wird benötigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>Der Zielordner der Installation ist nicht verfügbar. Stellen Sie sicher, dass der Ordner existiert und Sie ausreichende Zugriffsrechte haben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Samples are already installed.</source>
        <translation>Die Beispiele sind bereits installiert.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-83"/>
        <source>The project %1 could not be queued for creation.</source>
        <translation>Das Projekt %1 konnte nicht zur Erstellung eingereiht werden.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was not deleted, so its samples pack is not installed again: another task of the project is running. Try again once it has ended.</source>
        <translation>Das Projekt &lt;b&gt;%1&lt;/b&gt; wurde nicht gelöscht, daher wird sein Beispielpaket nicht erneut installiert: Eine andere Aufgabe des Projekts läuft. Versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; could not be deleted completely, so its samples pack is not installed again.</source>
        <translation>Das Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht vollständig gelöscht werden, daher wird sein Beispielpaket nicht erneut installiert.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Cannot Open Editor</source>
        <translation>Editor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Projekt kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="+138"/>
        <source>This SDK is already added.</source>
        <translation>Dieses SDK wurde bereits hinzugefügt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SDK folder is invalid.</source>
        <translation>Der SDK-Ordner ist ungültig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK is intended for another OS.</source>
        <translation>Dieses SDK ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>Abmelden ist nicht möglich, solange der aktuelle Vorgang läuft.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>Die Sitzung ist abgelaufen, oder Ihr Konto wurde zur Anmeldung an einem anderen Computer verwendet.</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplatePresenter.cpp" line="+258"/>
        <location line="+225"/>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+99"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Import Template</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+102"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 could not be downloaded.</source>
        <translation>%1 %2 konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The download was stopped.</source>
        <translation>Der Download wurde angehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <location filename="../src/internal/project/BuildKeys.cpp" line="+29"/>
        <location line="+1"/>
        <source>Empty</source>
        <translation>Leer</translation>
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
        <translation>Assets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available asset to the right list to add it.</source>
        <translation>Ziehen Sie ein verfügbares Asset in die rechte Liste, um es hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed assets</source>
        <translation>Installierte Assets verwalten</translation>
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
        <translation>Installiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <location filename="../qml/project/BaseDelegate.qml" line="+72"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <location filename="../qml/project/ConfigureProjectDialog.qml" line="+24"/>
        <source>Configure Project</source>
        <translation>Projekt konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE PROJECT</source>
        <translation>PROJEKT KONFIGURIEREN</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>Das Projekt wird auf die gewählte SDK-Version aktualisiert</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <location filename="../qml/project/CopyDemoDialog.qml" line="+16"/>
        <source>Copy %1 as Project</source>
        <translation>%1 als Projekt kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <location filename="../qml/project/CreateProjectDialog.qml" line="+12"/>
        <source>Create New Project</source>
        <translation>Neues Projekt erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, &lt;a href=&quot;templates&quot;&gt;go to the Templates tab&lt;/a&gt;.</source>
        <translation>Ab SDK-Version 2.21 werden Projekte nur aus einer Vorlage erstellt. Um eine auszuwählen, &lt;a href=&quot;templates&quot;&gt;wechseln Sie zum Tab „Vorlagen“&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <location filename="../qml/project/CrossOsBadge.qml" line="+11"/>
        <source>FOREIGN OS</source>
        <translation>FREMDES BS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NÖTIG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>BS-ÜBERGREIFEND</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <location filename="../qml/project/CrossOsChoiceDialog.qml" line="+14"/>
        <source>Keep Cross-OS Support?</source>
        <translation>Multi-OS-Unterstützung beibehalten?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>Dieses Projekt unterstützt mehrere Betriebssysteme. Die Neukonfiguration aktualisiert die Dateien für das aktuelle Betriebssystem. Möchten Sie die betriebssystemübergreifende Unterstützung beibehalten?&lt;p&gt;&lt;b&gt;Beibehalten&lt;/b&gt;: Aktualisiert die Dateien für das aktuelle Betriebssystem und markiert die Dateien des anderen Betriebssystems als upgradebedürftig.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Verwerfen&lt;/b&gt;: Entfernt die Dateien des anderen Betriebssystems und macht das Projekt zu einem Projekt für ein Betriebssystem.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DROP CROSS-OS</source>
        <translation>VERWERFEN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP CROSS-OS</source>
        <translation>BEIBEHALTEN</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <location filename="../qml/project/CrossOsNeedsUpgradeDialog.qml" line="+7"/>
        <source>Cross-OS Upgrade Required</source>
        <translation>Upgrade für dieses Betriebssystem erforderlich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>Dieses betriebssystemübergreifende Projekt benötigt ein Upgrade für das aktuelle Betriebssystem.</translation>
    </message>
</context>
<context>
    <name>CrossOsUpgradePopup</name>
    <message>
        <location filename="../qml/project/CrossOsUpgradePopup.qml" line="+19"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>DocPage</name>
    <message>
        <location filename="../qml/doc/DocPage.qml" line="+13"/>
        <source>ONLINE DOCS</source>
        <translation>ONLINE-DOKU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guides, references and API documentation of the engine, always up to date.</source>
        <translation>Anleitungen, Referenzen und API-Dokumentation der Engine, immer aktuell.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OFFLINE DOCS</source>
        <translation>OFFLINE-DOKU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>Die Offline-Version ist eine Momentaufnahme der Online-Dokumentation im CHM-Format (eventuell müssen Sie ein Anzeigeprogramm installieren).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORUM</source>
        <translation>FORUM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions and answers of the developer community.</source>
        <translation>Fragen und Antworten der Entwickler-Community.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DISCORD SERVER</source>
        <translation>DISCORD-SERVER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat with other developers and the engine team.</source>
        <translation>Chatten Sie mit anderen Entwicklern und dem Engine-Team.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PRIVATE SUPPORT</source>
        <translation>PRIVATER SUPPORT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the support team about your own project.</source>
        <translation>Fragen Sie das Support-Team zu Ihrem eigenen Projekt.</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+60"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <location filename="../qml/demo/EmptyCardView.qml" line="+10"/>
        <location line="+7"/>
        <source>NO DEMOS</source>
        <translation>KEINE DEMOS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You do not have any demos installed yet.</source>
        <translation>Sie haben noch keine Demos installiert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>Für das Standard-SDK sind keine Demos verfügbar. Versuchen Sie, eine andere SDK-Version zu wählen.</translation>
    </message>
    <message>
        <location filename="../qml/project/EmptyCardView.qml" line="+11"/>
        <location line="+11"/>
        <source>NO PROJECTS</source>
        <translation>KEINE PROJEKTE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not have projects yet.</source>
        <translation>Sie haben noch keine Projekte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To start working, you can:</source>
        <translation>Um zu beginnen, können Sie:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ Ein neues Projekt erstellen (ein SDK muss installiert sein).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ Ein vorhandenes Projekt von Ihrem Laufwerk hinzufügen (danach ist es hier zum Bearbeiten, Aktualisieren und für andere Aktionen erreichbar).</translation>
    </message>
</context>
<context>
    <name>FooterButton</name>
    <message>
        <location filename="../qml/project/FooterButton.qml" line="+73"/>
        <source>%1 Options</source>
        <translation>%1 – Optionen</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <location filename="../qml/project/ForeignOsDetectedDialog.qml" line="+19"/>
        <source>Foreign OS Project</source>
        <translation>Projekt eines anderen Betriebssystems</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>Dieses Projekt wurde unter &lt;b&gt;%1&lt;/b&gt; erstellt. Möchten Sie es für beide Betriebssysteme aktualisieren?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2) wird in den Pfad &lt;b&gt;Speicher&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>Für dieses Betriebssystem ist kein BRAKMOR SDK verfügbar, um das Projekt zu erstellen. Installieren oder laden Sie zuerst die passende SDK-Version herunter.</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+26"/>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
</context>
<context>
    <name>GridProjectDelegate</name>
    <message>
        <location filename="../qml/project/GridProjectDelegate.qml" line="+95"/>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make Cross-OS</source>
        <translation>BS-übergreifend machen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Cross-OS</source>
        <translation>BS-übergreifend aktualisieren</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Open Editor</source>
        <translation>Editor öffnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Code IDE</source>
        <translation>Code-IDE öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>GridTaskDelegate</name>
    <message>
        <location filename="../qml/project/GridTaskDelegate.qml" line="+111"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+81"/>
        <source>Connection lost</source>
        <translation>Verbindung unterbrochen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>Über Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>ImportProjectPopup</name>
    <message>
        <location filename="../qml/project/ImportProjectPopup.qml" line="+42"/>
        <source>Float</source>
        <translation>Einfach (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double</source>
        <translation>Doppelt (double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;Unbekannte Genauigkeit&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Project location path is invalid</source>
        <translation>Der Projektpfad ist ungültig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Project</source>
        <translation>Projekt importieren</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Project path</source>
        <translation>Projektpfad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project file</source>
        <translation>Projektdatei wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project File (*%1)</source>
        <translation>Projektdatei (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMPORT PROJECT</source>
        <translation>PROJEKT IMPORTIEREN</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This folder holds no project file (*%1). Choose the project&apos;s folder or its project file.</source>
        <translation>Dieser Ordner enthält keine Projektdatei (*%1). Wählen Sie den Projektordner oder seine Projektdatei.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Binary</source>
        <translation>Binärpaket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-Channel</source>
        <translation>Pro Kanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluation Kit</source>
        <translation>Testversion</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This folder holds several project files. Choose one of them.</source>
        <translation>Dieser Ordner enthält mehrere Projektdateien. Wählen Sie eine davon.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a project file (*%1) or the folder that holds it.</source>
        <translation>Wählen Sie eine Projektdatei (*%1) oder den Ordner, der sie enthält.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>InstallSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstallSdkCard.qml" line="+30"/>
        <source>RESUME</source>
        <translation>FORTSETZEN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TRY AGAIN</source>
        <translation>ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>InstalledSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstalledSdkCard.qml" line="+35"/>
        <source>Default SDK</source>
        <translation>Standard-SDK</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RESUME</source>
        <translation>FORTSETZEN</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OPEN FOLDER</source>
        <translation>ORDNER ÖFFNEN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>LazyCombobox</name>
    <message>
        <location filename="../qml/template/LazyCombobox.qml" line="+182"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <location filename="../qml/project/ListProjectDelegate.qml" line="+175"/>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>Das Projekt kann aktualisiert werden. Legen Sie vorher eine Sicherung an, denn die Aktualisierung lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>Dieses Projekt wurde auf einem anderen Betriebssystem erstellt. Aktivieren Sie die BS-übergreifende Unterstützung, um es hier zu erstellen und auszuführen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>Dieses BS-übergreifende Projekt muss für dieses Betriebssystem aktualisiert werden, bevor es läuft.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>KONFIGURIEREN UND AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAKE CROSS-OS</source>
        <translation>BS-ÜBERGREIFEND MACHEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UPGRADE CROSS-OS</source>
        <translation>BS-ÜBERGREIFEND AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>FOREIGN OS</source>
        <translation>FREMDES BS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>UPDATE NÖTIG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>BS-ÜBERGREIFEND</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Open Editor</source>
        <translation>Editor öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+18"/>
        <source>%1 Options</source>
        <translation>%1 – Optionen</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Open Code IDE</source>
        <translation>Code-IDE öffnen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>ListTaskDelegate</name>
    <message>
        <location filename="../qml/project/ListTaskDelegate.qml" line="+146"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>Zum Ende</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Login or email</source>
        <translation>Login oder E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Required field</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>Download-Server</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>Hilfe nötig?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Offline arbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>Noch kein Konto? &lt;a href=&quot;signup&quot;&gt;Registrieren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <location filename="../qml/project/MigrateProjectDialog.qml" line="+60"/>
        <source>Upgrade Project</source>
        <translation>Projekt aktualisieren</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You are going to upgrade the project to &lt;b&gt;</source>
        <translation>Sie sind dabei, das Projekt zu aktualisieren auf &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later.</source>
        <translation>&lt;/b&gt;. Dieser Vorgang kann nicht rückgängig gemacht und das Projekt später nicht herabgestuft werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>Beachten Sie, dass einige Plugins oder Add-ons danach nicht mehr verfügbar sein oder fehlerhaft funktionieren können.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>Die für die Aktualisierung Ihres Projekts benötigte Vorlage ist offline nicht verfügbar. Sie wird während der Aktualisierung automatisch in den &lt;b&gt;Installationspfad für Vorlagen&lt;/b&gt; heruntergeladen. Bitte stellen Sie eine Internetverbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>Die Vorlage %1 (%2) wird benötigt. Sie wird während der Projektaktualisierung automatisch in den &lt;b&gt;Installationspfad für Vorlagen&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Make Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Backup Location</source>
        <translation>Speicherort der Sicherung</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Backup Path</source>
        <translation>Sicherungspfad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Migrate Content</source>
        <translation>Inhalte migrieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patch Project Files</source>
        <translation>Projektdateien anpassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About patching project files</source>
        <translation>Über das Anpassen der Projektdateien</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE PROJECT</source>
        <translation>PROJEKT AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <location filename="../qml/project/MigrationProblemsDialog.qml" line="+23"/>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>Erfahren Sie in der Dokumentation, wie Sie Migrationsprobleme beheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask for help in our Discord chat</source>
        <translation>Bitten Sie in unserem Discord-Chat um Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Project Migration Problems</source>
        <translation>Probleme bei der Projektmigration</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;WARNUNG!&lt;/b&gt; Das Projekt wurde mit Fehlern migriert.&lt;br&gt;Einige Projektdateien wurden möglicherweise nicht aktualisiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An upgrade script did not finish successfully.</source>
        <translation>Ein Upgrade-Skript wurde nicht erfolgreich beendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>ERRORS</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>...and %1 more.</source>
        <translation>...und %1 weitere.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>See the migration logs for details:</source>
        <translation>Einzelheiten finden Sie in den Migrationsprotokollen:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A backup of the original project was saved to %1.</source>
        <translation>Eine Sicherung des ursprünglichen Projekts wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TROUBLESHOOTING</source>
        <translation>FEHLERBEHEBUNG</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>MissingRunFilesDialog</name>
    <message>
        <location filename="../qml/project/MissingRunFilesDialog.qml" line="+43"/>
        <source>Project Files Missing</source>
        <translation>Projektdateien fehlen</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>They come from its SDK, %1, which is not installed. &lt;b&gt;Upgrade&lt;/b&gt; moves the project to an installed SDK and copies them from there.</source>
        <translation>Sie stammen aus seinem SDK %1, das nicht installiert ist. &lt;b&gt;Aktualisieren&lt;/b&gt; stellt das Projekt auf ein installiertes SDK um und kopiert sie von dort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the &lt;b&gt;SDKs&lt;/b&gt; page, then run &lt;b&gt;Configure&lt;/b&gt;.</source>
        <translation>Sie stammen aus seinem SDK %1, das nicht installiert ist, und kein installiertes SDK kann das Projekt übernehmen. Installieren Sie sein SDK auf der Seite &lt;b&gt;SDKs&lt;/b&gt; und führen Sie dann &lt;b&gt;Konfigurieren&lt;/b&gt; aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Configure&lt;/b&gt; copies them again from its SDK.</source>
        <translation>&lt;b&gt;Konfigurieren&lt;/b&gt; kopiert sie erneut aus seinem SDK.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; lacks files that it needs to run, such as %2.</source>
        <translation>Dem Projekt &lt;b&gt;%1&lt;/b&gt; fehlen Dateien, die es zum Ausführen braucht, etwa %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE</source>
        <translation>KONFIGURIEREN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SHOW SDKs</source>
        <translation>SDKs ANZEIGEN</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+24"/>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <location filename="../qml/main/NavigationTable.js" line="+70"/>
        <source>SDKs</source>
        <translation>SDKs</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Docs</source>
        <translation>Doku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Samples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script</source>
        <translation>Skript</translation>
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
        <translation>Drittanbieter</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Samples Packs</source>
        <translation>Beispielpakete</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <location filename="../qml/sdk/NewSdkBanner.qml" line="+32"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Der SDK-Hotfix %1 ist verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>SDK %1 ist verfügbar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WHAT&apos;S NEW</source>
        <translation>WAS IST NEU</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <location filename="../qml/sdk/NewSdkPopup.qml" line="+11"/>
        <source>New SDK available</source>
        <translation>Neues SDK verfügbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>Der SDK-Hotfix %1 ist verfügbar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>SDK %1 ist verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHAT&apos;S NEW</source>
        <translation>WAS IST NEU</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <location filename="../qml/asset/NoAssetsCard.qml" line="+11"/>
        <location line="+7"/>
        <source>NO ASSETS</source>
        <translation>KEINE ASSETS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You don&apos;t have any assets yet.</source>
        <translation>Sie haben noch keine Assets.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can get new assets in &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>Neue Assets erhalten Sie im &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: Klicken Sie auf der Website des Asset Store auf die Schaltfläche GET, dann steht das ausgewählte Asset in diesem Tab zum Herunterladen und Verwenden bereit.</translation>
    </message>
</context>
<context>
    <name>OfflineDocCard</name>
    <message>
        <location filename="../qml/doc/OfflineDocCard.qml" line="+67"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>OpenOnDesktop</name>
    <message>
        <location filename="../src/apps/browser/app/desktop/OpenOnDesktop.h" line="+18"/>
        <source>Error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be opened.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+17"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Storage Path</source>
        <translation>Speicherpfad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>Speicherpfad wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>Begrüßungsbildschirm anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>In den Infobereich schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>Kein Infobereich auf diesem Desktop</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qt Path</source>
        <translation>Qt-Pfad</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>Qt-Ordner wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Download Server</source>
        <translation>Download-Server</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>Synchronisierung läuft, bitte warten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>STANDARD-VIDEOOPTIONEN</translation>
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
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>Video-Debug</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>Offscreen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Stereo 3D</source>
        <translation>Stereo 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <location filename="../qml/package/PackageCard.qml" line="+88"/>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copy as Project</source>
        <translation>Als Projekt kopieren</translation>
    </message>
</context>
<context>
    <name>PackageChoiceDialog</name>
    <message>
        <location filename="../qml/project/PackageChoiceDialog.qml" line="+68"/>
        <source>AVAILABLE</source>
        <translation>VERFÜGBAR</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IN USE</source>
        <translation>IN VERWENDUNG</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>PackageDetailView</name>
    <message>
        <location filename="../qml/package/PackageDetailView.qml" line="+88"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OPEN FOLDER</source>
        <translation>ORDNER ÖFFNEN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Requirements</source>
        <translation>Systemanforderungen</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>COPY AS PROJECT</source>
        <translation>ALS PROJEKT KOPIEREN</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+66"/>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <location filename="../qml/project/PluginDialog.qml" line="+67"/>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Required by %1</source>
        <translation>Benötigt von %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected SDK offers no plugins.</source>
        <translation>Das gewählte SDK bietet keine Plugins.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+153"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <location filename="../qml/project/ProjectBaseDialog.qml" line="+258"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Der Plugin-Name muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Der Plugin-Anbieter muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Der Plugin-Name darf nicht dem Namen eines vorhandenen Beispiel-Plugins entsprechen</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Cross-OS Project</source>
        <translation>Betriebssystemübergreifendes Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This project is configured for multiple operating systems.</source>
        <translation>Dieses Projekt ist für mehrere Betriebssysteme konfiguriert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>UNTERSTÜTZUNG ENTFERNEN</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select project folder</source>
        <translation>Projektordner auswählen</translation>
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
        <translation>Engine</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>APPLICATION</source>
        <translation>ANWENDUNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Template</source>
        <translation>Vorlage</translation>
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
        <translation>Dieses SDK und diese Vorlage erlauben keine API, die auf diesem Betriebssystem gebaut werden kann. Wählen Sie ein anderes SDK oder eine andere Vorlage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Component System</source>
        <translation>Komponentensystem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Laufzeit-Generator für die Kommandozeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Build Tool</source>
        <translation>Build-Werkzeug für die Kommandozeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed und Headless-Modus</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>KI-Toolkit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Template Editor Plugin</source>
        <translation>Editor-Plugin aus Vorlage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Template Engine Plugin</source>
        <translation>Engine-Plugin aus Vorlage</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>ProjectFolderLine</name>
    <message>
        <location filename="../qml/project/ProjectFolderLine.qml" line="+25"/>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
</context>
<context>
    <name>ProjectTexts</name>
    <message>
        <location filename="../qml/project/ProjectTexts.js" line="+6"/>
        <source>&lt;b&gt;QUILLORY 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</source>
        <translation>&lt;b&gt;QUILLORY 2 UNTERSTÜTZT DIESE PROJEKTVERSION NICHT&lt;/b&gt;, daher können beim Ausführen Fehler auftreten. Verwenden Sie Quillory 1.9.* oder folgen Sie der &lt;a href=&quot;%1&quot;&gt;Anleitung&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;Wichtige Projektdateien fehlen.&lt;/b&gt;&lt;br&gt;Um sie wiederherzustellen, wählen Sie im Fenster &lt;b&gt;Projekt konfigurieren&lt;/b&gt; die passende SDK-Version.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Created with %n problem(s)</source>
        <translation>
            <numerusform>Mit %n Problem erstellt</numerusform>
            <numerusform>Mit %n Problemen erstellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Configured with %n problem(s)</source>
        <translation>
            <numerusform>Mit %n Problem konfiguriert</numerusform>
            <numerusform>Mit %n Problemen konfiguriert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <location filename="../qml/project/ProjectView.qml" line="+249"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>No suitable SDKs</source>
        <translation>Keine passenden SDKs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>Sie haben kein passendes SDK, um das Projekt zu aktualisieren</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Other OS Needs Upgrade</source>
        <translation>Anderes BS braucht Aktualisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>Die Dateien für dieses Betriebssystem wurden aktualisiert. Öffnen Sie das Projekt auf dem anderen Betriebssystem, um dessen Dateien abzugleichen und zu aktualisieren.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CREATE NEW</source>
        <translation>NEU ERSTELLEN</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADD EXISTING</source>
        <translation>VORHANDENES HINZUFÜGEN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>Quillory öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>Quillory beenden</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>Ein interner Fehler ist aufgetreten (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>Login wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;UNGÜLTIGE ANMELDEDATEN&lt;/b&gt;&lt;br/&gt;Stellen Sie sicher, dass Login/Passwort gültig sind und </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>die E-Mail bestätigt ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>Das Konto ist gesperrt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>Das Konto ist deaktiviert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;E-MAIL WIRD BEREITS VERWENDET&lt;/b&gt;&lt;br/&gt;Versuchen Sie eine andere E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;CODE IST FALSCH&lt;/b&gt;&lt;br/&gt; Kopieren Sie den Code aus der erhaltenen E-Mail und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>Login wird bereits verwendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>Unbekannter REST-Fehler (%1).</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>Das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>SDK-Version wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>Diese SDK-Version ist neuer, als diese Version von Quillory unterstützt. Aktualisieren Sie zuerst Quillory, oder fahren Sie mit der aktuellen Version fort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>FORTFAHREN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>QUILLORY AKTUALISIEREN</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+164"/>
        <source>NEW QUILLORY</source>
        <translation>NEUES QUILLORY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+11"/>
        <location line="+26"/>
        <source>Browser install error</source>
        <translation>Fehler bei der Installation von Quillory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>Das heruntergeladene Update ist unvollständig.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The update could not be installed.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/addon/AddonPresenter.cpp" line="+71"/>
        <source>Addon install error</source>
        <translation>Fehler bei der Installation des Add-ons</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/doc/DocPresenter.cpp" line="+77"/>
        <source>Documentation install error</source>
        <translation>Fehler bei der Installation der Dokumentation</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="-34"/>
        <source>The downloaded package could not be unpacked.</source>
        <translation>Das heruntergeladene Paket konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Der Download ist größer als das Paket.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not enough disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service refused the download: %1</source>
        <translation>Der Dienst hat den Download abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Import SDK</source>
        <translation>SDK importieren</translation>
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
        <translation>Das SDK wird derzeit von einem oder mehreren Projekten verwendet und kann nicht aktualisiert oder deinstalliert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>Das SDK wird gerade installiert, aktualisiert oder deinstalliert. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Install SDK</source>
        <translation>SDK installieren</translation>
    </message>
    <message>
        <location line="+343"/>
        <source>SDK install error</source>
        <translation>Fehler bei der Installation des SDKs</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/tools/ToolsPresenter.cpp" line="+110"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Tool install error</source>
        <translation>Fehler bei der Installation des Werkzeugs</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 ist bereits installiert. Deinstallieren Sie diese Version, um eine andere herunterzuladen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>Eine andere Version von %1 wird bereits heruntergeladen.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="+57"/>
        <source>Default IDE</source>
        <translation>Standard-IDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/CreationFailureText.cpp" line="+16"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+105"/>
        <location line="+19"/>
        <source>Target project location is unavailable.</source>
        <translation>Der Zielort des Projekts ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project folder is not empty or is in use.</source>
        <translation>Der Projektordner ist nicht leer oder wird verwendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK the project needs is not installed.</source>
        <translation>Das vom Projekt benötigte SDK ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project request is not valid.</source>
        <translation>Die Projektanforderung ist ungültig.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The SDK or template the project needs is not offered.</source>
        <translation>Das vom Projekt benötigte SDK oder die Vorlage wird nicht angeboten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK or template the project needs could not be installed: %1</source>
        <translation>Das vom Projekt benötigte SDK oder die Vorlage konnte nicht installiert werden: %1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>The download the project needed was stopped.</source>
        <translation>Der vom Projekt benötigte Download wurde angehalten.</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The project file could not be read as it stands now: %1. Nothing in the project folder was changed.</source>
        <translation>Die Projektdatei konnte in ihrem jetzigen Zustand nicht gelesen werden: %1. Im Projektordner wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The samples pack the project is made from is being removed.</source>
        <translation>Das Beispielpaket, aus dem das Projekt erstellt wird, wird gerade entfernt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from is neither downloaded nor being downloaded.</source>
        <translation>Das Beispielpaket, aus dem das Projekt erstellt wird, ist weder heruntergeladen noch wird es heruntergeladen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from could not be downloaded or unpacked.</source>
        <translation>Das Beispielpaket, aus dem das Projekt erstellt wird, konnte nicht heruntergeladen oder entpackt werden.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The SDK or template the project needs could not be downloaded.</source>
        <translation>Das vom Projekt benötigte SDK oder die Vorlage konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded template could not be added.</source>
        <translation>Die heruntergeladene Vorlage konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK or template the project needs is being removed.</source>
        <translation>Das vom Projekt benötigte SDK oder die Vorlage wird gerade entfernt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be completed; the project was not changed.</source>
        <translation>Die Sicherung konnte nicht abgeschlossen werden; das Projekt wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project files could not be written; nothing was kept.</source>
        <translation>Die Projektdateien konnten nicht geschrieben werden; nichts wurde behalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be updated completely; its previous project file was kept.</source>
        <translation>Das Projekt konnte nicht vollständig aktualisiert werden; die bisherige Projektdatei wurde behalten.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectMigration.cpp" line="+26"/>
        <source>Content Migration Log</source>
        <translation>Protokoll der Inhaltsmigration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Migration Log</source>
        <translation>Protokoll der Quellcodemigration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Migration Log</source>
        <translation>Protokoll der Vorlagenmigration</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>C++ Files</source>
        <translation>C++-Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VS Code Files</source>
        <translation>VS-Code-Dateien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.csproj Files</source>
        <translation>.csproj-Dateien</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPlugins.cpp" line="+130"/>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>Ein Plugin mit dem angegebenen Namen und Anbieter existiert bereits.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+35"/>
        <source>invalid format, try updating Quillory</source>
        <translation>ungültiges Format, versuchen Sie, Quillory zu aktualisieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>this project is already added</source>
        <translation>dieses Projekt wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+97"/>
        <source>These projects inside the project&apos;s folder were left as they are, with all their files:%1</source>
        <translation>Diese Projekte im Ordner des Projekts wurden unverändert gelassen, mit allen ihren Dateien:%1</translation>
    </message>
    <message>
        <location line="+503"/>
        <source>new version: %1</source>
        <translation>neue Fassung: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+40"/>
        <source>Project Creation Failed</source>
        <translation>Projekterstellung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The project in &lt;b&gt;%1&lt;/b&gt; could not be added: %2</source>
        <translation>Das Projekt in &lt;b&gt;%1&lt;/b&gt; konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Project Created with Problems</source>
        <translation>Projekt mit Problemen erstellt</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was created with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Das Projekt &lt;b&gt;%1&lt;/b&gt; wurde mit %n Problem erstellt; was fehlschlug, steht im Protokoll: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Das Projekt &lt;b&gt;%1&lt;/b&gt; wurde mit %n Problemen erstellt; was fehlschlug, steht im Protokoll: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Project Configured with Problems</source>
        <translation>Projekt mit Problemen konfiguriert</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was configured with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>Das Projekt &lt;b&gt;%1&lt;/b&gt; wurde mit %n Problem konfiguriert; was fehlschlug, steht im Protokoll: &lt;b&gt;%2&lt;/b&gt;</numerusform>
            <numerusform>Das Projekt &lt;b&gt;%1&lt;/b&gt; wurde mit %n Problemen konfiguriert; was fehlschlug, steht im Protokoll: &lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+2"/>
        <source>Your Changes Were Kept</source>
        <translation>Ihre Änderungen wurden behalten</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+41"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours and stand where the program places a file; they were left as they are, with what they hold, and the program&apos;s versions were written beside them:%2</source>
        <translation>Diese Ordner von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen und stehen dort, wo das Programm eine Datei ablegt; sie wurden mit ihrem Inhalt unverändert gelassen, und die Fassungen des Programms wurden daneben geschrieben:%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours; they were left as they are, and the program&apos;s versions were written beside them:%2</source>
        <translation>Diese Verknüpfungen von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen; sie wurden unverändert gelassen, und die Fassungen des Programms wurden daneben geschrieben:%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; that you changed were left as they are; the program&apos;s versions were written beside them:%2</source>
        <translation>Diese von Ihnen geänderten Dateien von &lt;b&gt;%1&lt;/b&gt; wurden unverändert gelassen; die Fassungen des Programms wurden daneben geschrieben:%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours, and were left with what they hold where the program would have removed them:%2</source>
        <translation>Diese Ordner von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen und wurden mit ihrem Inhalt dort gelassen, wo das Programm sie entfernt hätte:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Diese Verknüpfungen von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen und wurden dort gelassen, wo das Programm sie entfernt hätte:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours: the program makes one there only where none stands, so they stay yours, with what you put in them:%2</source>
        <translation>Diese Ordner von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen: Das Programm legt dort nur einen an, wo keiner steht, daher bleiben sie Ihre, mit allem, was Sie hineingelegt haben:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Diese Verknüpfungen von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen: Das Programm legt dort nur dann seine eigenen ab, wenn nichts dort steht, und hat nichts darüber geschrieben:%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>Diese Dateien von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen: Das Programm legt dort nur dann seine eigenen ab, wenn nichts dort steht, und hat nichts darüber geschrieben:%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The configuration added these folders to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Die Konfiguration hat &lt;b&gt;%1&lt;/b&gt; diese Ordner hinzugefügt, die es noch nicht hatte:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration added these links to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Die Konfiguration hat &lt;b&gt;%1&lt;/b&gt; diese Verknüpfungen hinzugefügt, die es noch nicht hatte:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-511"/>
        <source>These projects inside the deleted folder stay, with the folders that hold them:%1</source>
        <translation>Diese Projekte im gelöschten Ordner bleiben erhalten, mit den Ordnern, die sie enthalten:%1</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Other Projects Kept</source>
        <translation>Andere Projekte behalten</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-16"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>Diese Dateien von &lt;b&gt;%1&lt;/b&gt; gehören Ihnen und wurden dort gelassen, wo das Programm sie entfernt hätte:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+164"/>
        <source>Files Added to the Project</source>
        <translation>Dem Projekt hinzugefügte Dateien</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+12"/>
        <source>The configuration added these files to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>Die Konfiguration hat &lt;b&gt;%1&lt;/b&gt; diese Dateien hinzugefügt, die es noch nicht hatte:%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+57"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+101"/>
        <location line="+36"/>
        <location line="+17"/>
        <source>Project Configuration Failed</source>
        <translation>Projektkonfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-2"/>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+37"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-52"/>
        <source>the project name is not a valid file name</source>
        <translation>der Projektname ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>the file is damaged or is not a project file</source>
        <translation>die Datei ist beschädigt oder keine Projektdatei</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+85"/>
        <source>Project Import Failed</source>
        <translation>Projektimport fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>Projekt &lt;b&gt;%1&lt;/b&gt; konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot Open Editor</source>
        <translation>Editor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>Projekt kann nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Project File Not Read</source>
        <translation>Projektdatei nicht gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. The project&apos;s settings as last read are used.</source>
        <translation>Die Projektdatei von %1&lt;br&gt;konnte in ihrem jetzigen Stand nicht gelesen werden: %2. Es werden die zuletzt gelesenen Einstellungen des Projekts verwendet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 The settings you chose are used for this start only.</source>
        <translation>%1 Die gewählten Einstellungen gelten nur für diesen Start.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The project file of %1&lt;br&gt;was left as it is and not saved: it %2.</source>
        <translation>Die Projektdatei von %1&lt;br&gt;wurde unverändert gelassen und nicht gespeichert: sie %2.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cannot Run Demo</source>
        <translation>Demo kann nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the demo and choose a default SDK first.</source>
        <translation>Installieren Sie zuerst die Demo und wählen Sie ein Standard-SDK.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This project is being created.</source>
        <translation>Dieses Projekt wird gerade erstellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is already in your list as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Dieses Projekt ist bereits als &lt;b&gt;%1&lt;/b&gt; in Ihrer Liste.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Rename failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep Data is not possible: nothing was removed.</source>
        <translation>Daten behalten ist nicht möglich: Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot Remove Project</source>
        <translation>Projekt kann nicht entfernt werden</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>These sample projects were deleted with their folders:%1</source>
        <translation>Diese Beispielprojekte wurden mit ihren Ordnern gelöscht:%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Projects Deleted</source>
        <translation>Beispielprojekte gelöscht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These sample projects were not deleted, or not whole:%1</source>
        <translation>Diese Beispielprojekte wurden nicht oder nicht vollständig gelöscht:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Projects Not Deleted</source>
        <translation>Beispielprojekte nicht gelöscht</translation>
    </message>
    <message>
        <location line="-684"/>
        <source>Project Deletion Incomplete</source>
        <translation>Projekt nicht vollständig gelöscht</translation>
    </message>
    <message>
        <location line="-374"/>
        <source>These files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there:%2</source>
        <translation>Diese Dateien in &lt;b&gt;%1&lt;/b&gt; konnten nicht gelöscht werden und sind noch vorhanden:%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files and folders could not be placed in the project:%1</source>
        <translation>Diese Dateien und Ordner konnten nicht in das Projekt übernommen werden:%1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-35"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+356"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there; the project stays in the list.</source>
        <translation>Einige Dateien in &lt;b&gt;%1&lt;/b&gt; konnten nicht gelöscht werden und sind noch vorhanden; das Projekt bleibt in der Liste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there.</source>
        <translation>Einige Dateien in &lt;b&gt;%1&lt;/b&gt; konnten nicht gelöscht werden und sind noch vorhanden.</translation>
    </message>
    <message>
        <location line="+549"/>
        <source>The project was not renamed; its file was left as it is.</source>
        <translation>Das Projekt wurde nicht umbenannt; seine Datei blieb unverändert.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-187"/>
        <source>Project Not Deleted</source>
        <translation>Projekt nicht gelöscht</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-35"/>
        <source>Quillory does not delete &lt;b&gt;%1&lt;/b&gt;: it is your home folder, one of your own folders such as Downloads or Documents, or a folder that holds one. Nothing was deleted.</source>
        <translation>Quillory löscht &lt;b&gt;%1&lt;/b&gt; nicht: Es ist Ihr persönlicher Ordner, einer Ihrer eigenen Ordner wie Downloads oder Dokumente oder ein Ordner, der einen solchen enthält. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This location is inside the folder of project %1.</source>
        <translation>Dieser Ort liegt im Ordner des Projekts %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This location holds the folder of project %1.</source>
        <translation>Dieser Ort enthält den Ordner des Projekts %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillory cannot tell whether this location is inside the folder of another project or holds one: a folder on its path cannot be looked at.</source>
        <translation>Quillory kann nicht feststellen, ob dieser Ort im Ordner eines anderen Projekts liegt oder einen solchen enthält: Ein Ordner auf seinem Pfad kann nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file holds another project</source>
        <translation>die Datei enthält ein anderes Projekt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you may not read the file: see the permissions of the file and of its folder</source>
        <translation>Sie dürfen die Datei nicht lesen: Prüfen Sie die Berechtigungen der Datei und ihres Ordners</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The backup folder must be outside the folders of other projects: this one is inside the folder of project %1.</source>
        <translation>Der Sicherungsordner muss außerhalb der Ordner anderer Projekte liegen: Dieser liegt im Ordner des Projekts %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup folder must not hold the folders of other projects: this one holds the folder of project %1.</source>
        <translation>Der Sicherungsordner darf keine Ordner anderer Projekte enthalten: Dieser enthält den Ordner des Projekts %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-156"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Der Plugin-Name muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Der Plugin-Anbieter muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>You already have project %1 in this location</source>
        <translation>An diesem Ort gibt es bereits das Projekt %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Target project location is not empty</source>
        <translation>Der Zielort des Projekts ist nicht leer</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>This location is inside project %1, which is being created.</source>
        <translation>Dieser Ort liegt im Projekt %1, das gerade erstellt wird.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-261"/>
        <source>the project is being created</source>
        <translation>das Projekt wird gerade erstellt</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+126"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. %3</source>
        <translation>Die Projektdatei von %1&lt;br&gt;konnte in ihrem jetzigen Zustand nicht gelesen werden: %2. %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The project was not configured; nothing in its folder was changed.</source>
        <translation>Das Projekt wurde nicht konfiguriert; in seinem Ordner wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The backup folder must be outside the project folder.</source>
        <translation>Der Sicherungsordner muss außerhalb des Projektordners liegen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backup location is a link</source>
        <translation>Der Speicherort der Sicherung ist eine Verknüpfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup location is not a folder</source>
        <translation>Der Speicherort der Sicherung ist kein Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup location cannot be read</source>
        <translation>Der Speicherort der Sicherung kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup location is not empty</source>
        <translation>Der Speicherort der Sicherung ist nicht leer</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+12"/>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>Upgrade auf Cross-OS nicht möglich</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The project was not upgraded; nothing in its folder was changed.</source>
        <translation>Das Projekt wurde nicht aktualisiert; in seinem Ordner wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BRAKMOR SDK %1 is available for this OS.</source>
        <translation>Für dieses Betriebssystem ist kein BRAKMOR SDK %1 verfügbar.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>Cross-OS-Unterstützung kann nicht entfernt werden</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Cross-OS support was not removed; nothing in the project folder was changed.</source>
        <translation>Die Cross-OS-Unterstützung wurde nicht entfernt; im Projektordner wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>Das SDK, mit dem dieses Projekt erstellt wurde, ist nicht installiert: %1.</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-95"/>
        <source>Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.</source>
        <translation>Der Projektname ist zu lang: höchstens %1 Zeichen, weniger bei Buchstaben außerhalb des lateinischen Alphabets.</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="-33"/>
        <source>Development</source>
        <translation>Entwicklungs-Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Release-Build</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Float</source>
        <translation>Einfach (float)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double</source>
        <translation>Doppelt (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../qml/queue/Queue.js" line="+18"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>Warten auf Verbindung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>tries again at %1</source>
        <translation>neuer Versuch um %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>retrying within a minute</source>
        <translation>neuer Versuch binnen einer Minute</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Service error</source>
        <translation>Dienstfehler</translation>
    </message>
</context>
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>Projekt wird erstellt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>Projekt wird konfiguriert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>Projekt wird entfernt</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>Die Anwendung kann nicht geschlossen werden, solange der aktuelle Vorgang läuft. Quillory wird geschlossen, sobald der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>Nicht schließen</translation>
    </message>
</context>
<context>
    <name>RemoveCrossOsDialog</name>
    <message>
        <location filename="../qml/project/RemoveCrossOsDialog.qml" line="+12"/>
        <source>Remove Cross-OS Support?</source>
        <translation>Multi-OS-Unterstützung entfernen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>Dadurch werden die Binärdateien des anderen Betriebssystems entfernt und das Projekt wird zu einem Projekt für ein Betriebssystem. Die Dateien des aktuellen Betriebssystems bleiben erhalten. Sie können die Unterstützung später wieder aktivieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>UNTERSTÜTZUNG ENTFERNEN</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <location filename="../qml/project/RemoveProjectDialog.qml" line="+29"/>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the project&apos;s own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;the project file itself and the project&apos;s own sources and build files, beside it and in the source folder, not those of the engine and add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; löscht den Projektordner mit seinem gesamten Inhalt endgültig.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; löscht alle Projektdateien außer:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;den eigenen Daten des Projekts im Ordner data: seinen Welten und dem, was seine Vorlage oder Demo mitbrachte, nicht den Dateien der Engine, der Plugins, Add-ons und Assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;der Projektdatei selbst und den eigenen Quell- und Build-Dateien des Projekts neben ihr und im Ordner source, nicht denen der Engine und der Add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;vom Benutzer erstellten Dateien&lt;/li&gt;&lt;li&gt;vom Benutzer geänderten Dateien&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 deletes this folder:</source>
        <translation>%1 löscht diesen Ordner:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>These projects inside its folder stay, with the folders that hold them:%1</source>
        <translation>Diese Projekte in seinem Ordner bleiben erhalten, mit den Ordnern, die sie enthalten:%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DELETE ALL</source>
        <translation>ALLES LÖSCHEN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP DATA</source>
        <translation>DATEN BEHALTEN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <location filename="../qml/demo/RevokedSdkNotice.qml" line="+24"/>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>Für diese SDK-Version (&lt;b&gt;%1&lt;/b&gt;) sind keine Demos mehr verfügbar. Aktualisieren Sie auf &lt;b&gt;%2&lt;/b&gt; oder wählen Sie ein anderes SDK.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE SDK</source>
        <translation>SDK AKTUALISIEREN</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <location filename="../qml/project/RunEditorDialog.qml" line="+32"/>
        <source>Customize Brakmor Editor Options</source>
        <translation>Optionen des Brakmor-Editors</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Additional arguments</source>
        <translation>Zusätzliche Argumente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile aktiviert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <location filename="../qml/project/RunIdeDialog.qml" line="+37"/>
        <source>Customize Code Options</source>
        <translation>Code-Optionen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select IDE</source>
        <translation>IDE wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>$(Folder) — Project folder path (e.g., %1)
$(File) — IDE project file path (e.g., %2)</source>
        <translation>$(Folder) — Pfad des Projektordners (z. B. %1)
$(File) — Pfad der IDE-Projektdatei (z. B. %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <location filename="../qml/project/RunProjectDialog.qml" line="+41"/>
        <source>Customize Run Options</source>
        <translation>Ausführungsoptionen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Microprofile Enabled</source>
        <translation>Microprofile aktiviert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binary</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
</context>
<context>
    <name>SampleListView</name>
    <message>
        <location filename="../qml/sample/SampleListView.qml" line="+119"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit Content</source>
        <translation>Inhalt bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit in IDE</source>
        <translation>In IDE bearbeiten</translation>
    </message>
</context>
<context>
    <name>SamplesCaption</name>
    <message>
        <location filename="../qml/project/SamplesCaption.qml" line="+31"/>
        <source>%1 SAMPLES</source>
        <translation>%1-BEISPIELE</translation>
    </message>
</context>
<context>
    <name>SamplesPackInstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackInstallDialog.qml" line="+74"/>
        <source>A project of this samples pack is made as soon as its download has finished.</source>
        <translation>Ein Projekt dieses Beispielpakets wird erstellt, sobald sein Download abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No installed SDK can take this samples pack. Install an SDK of version %1 first.</source>
        <translation>Kein installiertes SDK kann dieses Beispielpaket aufnehmen. Installieren Sie zuerst ein SDK der Version %1.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Create New Samples Project</source>
        <translation>Neues Beispielprojekt erstellen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A project of this samples pack is being made. The Projects page shows how far it has got.</source>
        <translation>Ein Projekt dieses Beispielpakets wird erstellt. Die Seite „Projekte“ zeigt, wie weit es ist.</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Projektordner wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Wählen Sie einen Ordner für das Projekt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Project folder: %1</source>
        <translation>Projektordner: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
</context>
<context>
    <name>SamplesPackReinstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackReinstallDialog.qml" line="+23"/>
        <source>Reinstall samples</source>
        <translation>Beispiele neu installieren</translation>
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
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>Projektordner wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>Wählen Sie einen Ordner für das Projekt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SAVE</source>
        <translation>BEHALTEN</translation>
    </message>
</context>
<context>
    <name>SamplesPackSample</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackSample.qml" line="+50"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit in Editor</source>
        <translation>Im Editor bearbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Source</source>
        <translation>Quellcode öffnen</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackView.qml" line="+150"/>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>BEISPIELPAKET ALS PROJEKT INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAMPLES PROJECT</source>
        <translation>BEISPIELPROJEKT</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REINSTALL</source>
        <translation>NEU INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>QUELLCODE AUF GITHUB</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The samples are not installed. Install the samples pack as a project to use them.</source>
        <translation>Die Beispiele sind nicht installiert. Installieren Sie das Beispielpaket als Projekt, um sie zu verwenden.</translation>
    </message>
</context>
<context>
    <name>SamplesPage</name>
    <message>
        <location filename="../qml/sample/SamplesPage.qml" line="+79"/>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script</source>
        <translation>Skript</translation>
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
        <translation>Drittanbieter</translation>
    </message>
</context>
<context>
    <name>SdkCard</name>
    <message>
        <location filename="../qml/sdk/SdkCard.qml" line="+42"/>
        <source>Unpacking %1</source>
        <translation>%1 wird entpackt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen</translation>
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
        <translation>SDK hinzufügen</translation>
    </message>
</context>
<context>
    <name>SdkPage</name>
    <message>
        <location filename="../qml/sdk/SdkPage.qml" line="+65"/>
        <source>SDKs</source>
        <translation>SDKs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD SDK</source>
        <translation>SDK HINZUFÜGEN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No SDK is installed yet. Add one to create and run projects.</source>
        <translation>Es ist noch kein SDK installiert. Fügen Sie eines hinzu, um Projekte zu erstellen und zu starten.</translation>
    </message>
</context>
<context>
    <name>SdkRemovalDialog</name>
    <message>
        <location filename="../qml/sdk/SdkRemovalDialog.qml" line="+30"/>
        <source>%1: which of its files are your own cannot be told; all of them will be deleted</source>
        <translation>%1: Welche seiner Dateien Ihnen gehören, lässt sich nicht feststellen; alle werden gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: none of its files are your own</source>
        <translation>%1: Keine seiner Dateien gehört Ihnen</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n file(s) or folder(s) of your own will be deleted with it</source>
        <translation>
            <numerusform>%1: %n eigene Datei oder eigener Ordner wird mitgelöscht</numerusform>
            <numerusform>%1: %n eigene Dateien oder Ordner werden mitgelöscht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upgrade SDK</source>
        <translation>SDK aktualisieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uninstall SDK</source>
        <translation>SDK deinstallieren</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 will be replaced by version %2.</source>
        <translation>%1 wird durch Version %2 ersetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 will be removed from this computer.</source>
        <translation>%1 wird von diesem Computer entfernt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove demo projects and documentation</source>
        <translation>Demoprojekte und Dokumentation entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>Beispielprojekte entfernen (können Ihre Änderungen enthalten)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Looking for the sample projects and your files in them…</source>
        <translation>Beispielprojekte und Ihre Dateien darin werden gesucht…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK has no sample projects on this computer.</source>
        <translation>Zu diesem SDK gibt es auf diesem Computer keine Beispielprojekte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These projects will be deleted with their folders:</source>
        <translation>Diese Projekte werden mit ihren Ordnern gelöscht:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These projects inside its folder stay, with the folders that hold them:</source>
        <translation>Diese Projekte in seinem Ordner bleiben erhalten, mit den Ordnern, die sie enthalten:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;UNGÜLTIGE EINGABE&lt;/b&gt;&lt;br/&gt;Der Wert darf höchstens 50 Zeichen lang sein und nur Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; oder Leerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;UNGÜLTIGE ANMELDEDATEN&lt;/b&gt;&lt;br/&gt;Stellen Sie sicher, dass die E-Mail gültig ist und das Passwort mindestens 6 Zeichen hat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;REQUIRED FIELDS&lt;/b&gt;&lt;br/&gt;Fill in every field marked in red.</source>
        <translation>&lt;b&gt;PFLICHTFELDER&lt;/b&gt;&lt;br/&gt;Füllen Sie alle rot markierten Felder aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>Sie müssen die EULA und die Datenschutzerklärung akzeptieren! Aktivieren Sie die entsprechende Option, um die Registrierung abzuschließen.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Create an account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>Automatische Erkennung...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>Neuigkeiten und Updates erhalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>Ich akzeptiere die Nutzungsbedingungen und die Datenschutzerklärung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>Ich akzeptiere die &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; und die &lt;a href=&quot;%2&quot;&gt;Datenschutzerklärung&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+45"/>
        <source>SUBMIT</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>Schon ein Konto? &lt;a href=&quot;signin&quot;&gt;Anmelden&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Confirm your email</source>
        <translation>E-Mail bestätigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>Wir haben einen Code an %1 gesendet. Geben Sie ihn unten ein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;Zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>Ihr Konto ist bereit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>Offline arbeiten</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>TaskCardTitle</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/ProjectItems.cpp" line="+30"/>
        <source>Creating Project</source>
        <translation>Projekt wird erstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuring Project</source>
        <translation>Projekt wird konfiguriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing Project</source>
        <translation>Projekt wird entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backing Up Project</source>
        <translation>Projekt wird gesichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrading to Cross-OS</source>
        <translation>Umstellung auf mehrere Betriebssysteme</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading SDK</source>
        <translation>SDK wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing SDK</source>
        <translation>SDK wird installiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading template</source>
        <translation>Vorlage wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing template</source>
        <translation>Vorlage wird installiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading samples pack</source>
        <translation>Beispielpaket wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing samples pack</source>
        <translation>Beispielpaket wird installiert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>Warten auf Verbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service error, retrying within a minute</source>
        <translation>Dienstfehler, neuer Versuch binnen einer Minute</translation>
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
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+49"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloaded %1 of %2</source>
        <translation>%1 von %2 heruntergeladen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstalling</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removing</source>
        <translation>Wird entfernt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>Der Download ist größer als das Paket.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Required at least %1 of free space.</source>
        <translation>Mindestens %1 freier Speicherplatz erforderlich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <location filename="../qml/template/TemplateCard.qml" line="+145"/>
        <source>Create project</source>
        <translation>Projekt erstellen</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>SDK version: %1</source>
        <translation>SDK-Version: %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Version manager</source>
        <translation>Versionsverwaltung</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <location filename="../qml/template/TemplateCreateProjectDialog.qml" line="+88"/>
        <source>%1 %2 (%3 download) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2 (%3 Download) wird in den &lt;b&gt;Installationspfad für Vorlagen&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 (%2 download) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1 (%2 Download) wird in den Pfad &lt;b&gt;Speicher&lt;/b&gt; heruntergeladen.</translation>
    </message>
    <message>
        <location line="+319"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>KI-Toolkit</translation>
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
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CREATE NEW PROJECT</source>
        <translation>NEUES PROJEKT ERSTELLEN</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Command-line Build Tool</source>
        <translation>Build-Werkzeug für die Kommandozeile</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>Laufzeit-Generator für die Kommandozeile</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Component System</source>
        <translation>Komponentensystem</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Create Project from %1</source>
        <translation>Projekt aus %1 erstellen</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed und Headless-Modus</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+6"/>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>Der Plugin-Name muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>Der Plugin-Anbieter muss ein gültiger Bezeichner sein</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Plugins (%1)</source>
        <translation>Plugins (%1)</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+6"/>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+5"/>
        <source>Project Name</source>
        <translation>Projektname</translation>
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
        <translation>Projektordner auswählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select template installation folder</source>
        <translation>Installationsordner für die Vorlage auswählen</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Template Editor Plugin</source>
        <translation>Editor-Plugin aus Vorlage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Template Engine Plugin</source>
        <translation>Engine-Plugin aus Vorlage</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+7"/>
        <source>Template Installation Path</source>
        <translation>Installationspfad für Vorlagen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This template version offers no API for this system.</source>
        <translation>Diese Vorlagenversion bietet keine API für dieses System.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>Der Plugin-Name darf nicht dem Namen eines vorhandenen Beispiel-Plugins entsprechen</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <location filename="../qml/template/TemplateEmptyCard.qml" line="+63"/>
        <source>ADD TEMPLATE</source>
        <translation>VORLAGE HINZUFÜGEN</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+23"/>
        <source>NO TEMPLATES</source>
        <translation>KEINE VORLAGEN</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select template folder</source>
        <translation>Vorlagenordner auswählen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>To start working, you can:</source>
        <translation>Um zu beginnen, können Sie:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You do not have templates yet.</source>
        <translation>Sie haben noch keine Vorlagen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ Eine vorhandene Vorlage von Ihrem Laufwerk hinzufügen (danach ist sie hier zur Verwendung erreichbar).</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <location filename="../qml/template/TemplateInfoPopup.qml" line="+88"/>
        <source>CREATE PROJECT</source>
        <translation>PROJEKT ERSTELLEN</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <location filename="../qml/template/TemplateInfoVersionsTable.qml" line="+28"/>
        <location line="+86"/>
        <source>Hide Info</source>
        <translation>Infos ausblenden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+87"/>
        <source>Show Info</source>
        <translation>Infos anzeigen</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Supported SDK Versions</source>
        <translation>Unterstützte SDK-Versionen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateInstallDialog.qml" line="+48"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select installation folder</source>
        <translation>Installationsordner auswählen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Template Installation Path</source>
        <translation>Installationspfad für Vorlagen</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <location filename="../qml/project/TemplatePlugin.qml" line="+45"/>
        <source>Plugin Name</source>
        <translation>Plugin-Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Plugin Vendor</source>
        <translation>Plugin-Anbieter</translation>
    </message>
</context>
<context>
    <name>TemplateTopic</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplateUtils.cpp" line="+35"/>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic</source>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>TemplateUninstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateUninstallDialog.qml" line="+16"/>
        <source>Delete Template Version?</source>
        <translation>Vorlagenversion löschen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version %1 of the template &quot;%2&quot; will be deleted from this computer.</source>
        <translation>Version %1 der Vorlage „%2“ wird von diesem Computer gelöscht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <location filename="../qml/template/TemplateVersionsMenu.qml" line="+108"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Version manager</source>
        <translation>Versionsverwaltung</translation>
    </message>
</context>
<context>
    <name>ToolCard</name>
    <message>
        <location filename="../qml/tools/ToolCard.qml" line="+65"/>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>Die Liste konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+12"/>
        <source>Install New Quillory Update?</source>
        <translation>Neues Quillory-Update installieren?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A new Quillory version is required for flawless running of the latest SDK version.</source>
        <translation>Eine neue Quillory-Version wird für den reibungslosen Betrieb der neuesten SDK-Version benötigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <location filename="../qml/project/Utils.js" line="+9"/>
        <source>Float Precision</source>
        <translation>Einfache Genauigkeit (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Precision</source>
        <translation>Doppelte Genauigkeit (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>Engine- und Editor-Plugin dürfen nicht denselben Namen haben</translation>
    </message>
</context>
<context>
    <name>VersionSizeText</name>
    <message>
        <location filename="../qml/template/VersionSizeText.qml" line="+18"/>
        <source>%1 installed</source>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 download</source>
        <translation>%1 Download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download size unknown</source>
        <translation>Downloadgröße unbekannt</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <location filename="../src/apps/browser/app/settings/ResolutionPresetModel.cpp" line="+25"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/settings/VideoOptionTexts.cpp" line="+11"/>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround 3x1</source>
        <translation>Surround 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall Auto</source>
        <translation>Wand automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x1</source>
        <translation>Wand 2x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 1x2</source>
        <translation>Wand 1x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x2</source>
        <translation>Wand 2x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x1</source>
        <translation>Wand 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x2</source>
        <translation>Wand 3x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 4x1</source>
        <translation>Wand 4x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 5x1</source>
        <translation>Wand 5x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Screen</source>
        <translation>Gekrümmter Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 180</source>
        <translation>Lineares Panorama 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 360</source>
        <translation>Lineares Panorama 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 180</source>
        <translation>Gekrümmtes Panorama 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 360</source>
        <translation>Gekrümmtes Panorama 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 180</source>
        <translation>Fischauge 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 360</source>
        <translation>Fischauge 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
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
        <translation>Doppelte Ausgabe</translation>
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
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top-and-Bottom</source>
        <translation>Übereinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlaced</source>
        <translation>Zeilenverschachtelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anaglyph</source>
        <translation>Anaglyphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Varjo</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Buffer</source>
        <translation>Vierfachpuffer</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+11"/>
        <source>Welcome to Quillory</source>
        <translation>Willkommen bei Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>Installieren Sie Engine-SDKs, Add-ons und Werkzeuge, erstellen und starten Sie Ihre Projekte und verfolgen Sie jeden Download in der linken Spalte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
</context>
</TS>
