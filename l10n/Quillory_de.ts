<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
