<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/apps/browser/SystemTray.cpp" line="+70"/>
        <source>Open Quillory</source>
        <translation>打开 Quillory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit Quillory</source>
        <translation>退出 Quillory</translation>
    </message>
</context>
</TS>
