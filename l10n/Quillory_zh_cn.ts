<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPopup</name>
    <message>
        <location filename="../qml/main/AboutPopup.qml" line="+9"/>
        <source>About Quillory</source>
        <translation>关于 Quillory</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quillory %1 (build %2)</source>
        <translation>Quillory %1（版本号 %2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Roboto fonts are licensed under the Apache License, Version 2.0. The icons are Quillory&apos;s own.</source>
        <translation>Roboto 字体采用 Apache 许可证 2.0 版授权。图标为 Quillory 自有。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/BackButton.qml" line="+6"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+54"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+25"/>
        <source>Picture %1 of %2</source>
        <translation>第 %1 张，共 %2 张</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Previous picture</source>
        <translation>上一张</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Next picture</source>
        <translation>下一张</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+75"/>
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+66"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>About Quillory</source>
        <translation>关于 Quillory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>KebabButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/KebabButton.qml" line="+5"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../qml/log/LogView.qml" line="+40"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Go to the end</source>
        <translation>转到末尾</translation>
    </message>
</context>
<context>
    <name>MeatballButton</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/MeatballButton.qml" line="+5"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../qml/notifications/MessagePopup.qml" line="+38"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+25"/>
        <source>Addons</source>
        <translation>插件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add-Ons</source>
        <translation>附加组件</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+61"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+52"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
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
<context>
    <name>QueueView</name>
    <message>
        <location filename="../qml/queue/QueueView.qml" line="+23"/>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Creating Project</source>
        <translation>正在创建项目</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuring Project</source>
        <translation>正在配置项目</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Removing Project</source>
        <translation>正在删除项目</translation>
    </message>
</context>
<context>
    <name>QuitPopup</name>
    <message>
        <location filename="../qml/main/QuitPopup.qml" line="+9"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot close the application while the current operation is in progress. Quillory will close once the operation is complete.</source>
        <translation>当前操作进行中，无法关闭应用程序。操作完成后 Quillory 将自动关闭。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do Not Close</source>
        <translation>不要关闭</translation>
    </message>
</context>
<context>
    <name>StartView</name>
    <message>
        <location filename="../qml/main/StartView.qml" line="+34"/>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+28"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Removing</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Required at least %1 of free space.</source>
        <translation>至少需要 %1 的可用空间。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>UComboBox</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/UComboBox.qml" line="+12"/>
        <source>The list could not be loaded.</source>
        <translation>无法加载列表。</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+10"/>
        <source>Welcome to Quillory</source>
        <translation>欢迎使用 Quillory</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Install engine SDKs, add-ons and tools, create and run your projects, and follow every download in the column on the left.</source>
        <translation>安装引擎 SDK、插件和工具，创建并运行您的项目，并在左侧栏中跟踪每个下载。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>开始使用</translation>
    </message>
</context>
</TS>
