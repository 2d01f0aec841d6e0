<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
</context>
</TS>
