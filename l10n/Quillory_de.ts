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
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>Zurück</translation>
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
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+75"/>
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
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>Mehr</translation>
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
        <translation>Add-ons</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+61"/>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+52"/>
        <source>Close</source>
        <translation>Schließen</translation>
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
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+28"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstalling</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Removing</source>
        <translation>Wird entfernt</translation>
    </message>
    <message>
        <location line="+8"/>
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
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>Die Liste konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+10"/>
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
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
</context>
</TS>
