<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
