<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>Ouvrir Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>Quitter Quillory</translation>
    </message>
</context>
</TS>
