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
    <name>AddOnsStoreView</name>
    <message>
        <location filename="../qml/asset/AddOnsStoreView.qml" line="+47"/>
        <source>Since 2.17 assets are downloaded &lt;b&gt;directly from the Add-On Store.&lt;/b&gt;</source>
        <translation>自 2.17 起，资源&lt;b&gt;直接从 Add-On Store 下载。&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You can open and unpack downloaded asset packages right in the Editor.</source>
        <translation>您可以直接在编辑器中打开并解压已下载的资源包。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>GO TO ADD-ON STORE</source>
        <translation>前往 ADD-ON STORE</translation>
    </message>
</context>
<context>
    <name>AddSdkDialog</name>
    <message>
        <location filename="../qml/sdk/AddSdkDialog.qml" line="+23"/>
        <source>Add SDK</source>
        <translation>添加 SDK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Import SDK</source>
        <translation>导入 SDK</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+6"/>
        <source>Edition</source>
        <translation>版本类型</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Download size: %1</source>
        <translation>下载大小：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disk size: %1</source>
        <translation>磁盘占用：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Install folder</source>
        <translation>安装文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the install folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>AddonDialog</name>
    <message>
        <location filename="../qml/project/AddonDialog.qml" line="+19"/>
        <source>Add-ons</source>
        <translation>附加组件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available add-on to the right list to add it.</source>
        <translation>将可用的附加组件拖到右侧列表即可添加。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed add-ons</source>
        <translation>管理已安装的附加组件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No add-ons installed for %1 %2</source>
        <translation>未为 %1 %2 安装任何附加组件</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+32"/>
        <source>Read more in the documentation</source>
        <translation>在文档中了解更多</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+51"/>
        <source>The editor comes with the SDK and is not built from your project.</source>
        <translation>编辑器随 SDK 提供，不是从您的项目构建的。</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The Debug editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Debug 编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To open the Release editor instead, turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>对项目运行 &lt;b&gt;Configure&lt;/b&gt; 以重新复制它。若要改为打开 Release 编辑器，请在 &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; 对话框中关闭 &lt;b&gt;Debug&lt;/b&gt; 选项。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Release editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Release 编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again. To start the Debug editor instead, turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; dialog.</source>
        <translation>对项目运行 &lt;b&gt;Configure&lt;/b&gt; 以重新复制它。若要改为启动 Debug 编辑器，请在 &lt;b&gt;Customize Brakmor Editor Options&lt;/b&gt; 对话框中打开 &lt;b&gt;Debug&lt;/b&gt; 选项。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Debug build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Debug 构建：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Debug, or turn off the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Release build.</source>
        <translation>请以 Debug 构建项目，或在 &lt;b&gt;Customize Run Options&lt;/b&gt; 对话框中关闭 &lt;b&gt;Debug&lt;/b&gt; 选项以运行 Release 构建。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Release build is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少 Release 构建：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Build the project in Release, or turn on the &lt;b&gt;Debug&lt;/b&gt; option in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog to run the Debug build.</source>
        <translation>请以 Release 构建项目，或在 &lt;b&gt;Customize Run Options&lt;/b&gt; 对话框中打开 &lt;b&gt;Debug&lt;/b&gt; 选项以运行 Debug 构建。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The application could not be started.</source>
        <translation>无法启动应用程序。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Application not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>找不到应用程序：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build the project and try again.</source>
        <translation>请构建项目后重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you want to change the application that is launched, use the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>如需更改启动的应用程序，请使用 &lt;b&gt;Customize Run Options&lt;/b&gt; 对话框。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The editor is missing: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>缺少编辑器：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Run &lt;b&gt;Configure&lt;/b&gt; for the project to copy it again.</source>
        <translation>对项目运行 &lt;b&gt;Configure&lt;/b&gt; 以重新复制它。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The application set in the run options was not found: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>找不到运行选项中设置的应用程序：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the name in the &lt;b&gt;Binary&lt;/b&gt; field, or set &lt;b&gt;Application&lt;/b&gt; back to &lt;b&gt;Default&lt;/b&gt;.</source>
        <translation>请检查 &lt;b&gt;Binary&lt;/b&gt; 字段中的名称，或将 &lt;b&gt;Application&lt;/b&gt; 改回 &lt;b&gt;Default&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Both options are in the &lt;b&gt;Customize Run Options&lt;/b&gt; dialog.</source>
        <translation>这两个选项都在 &lt;b&gt;Customize Run Options&lt;/b&gt; 对话框中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &lt;b&gt;dotnet&lt;/b&gt; command was not found.</source>
        <translation>找不到 &lt;b&gt;dotnet&lt;/b&gt; 命令。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C# projects are started through .NET. Install it, check that &lt;b&gt;dotnet&lt;/b&gt; is in PATH, and try again.</source>
        <translation>C# 项目通过 .NET 启动。请安装 .NET，确认 &lt;b&gt;dotnet&lt;/b&gt; 位于 PATH 中，然后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is in place, but it did not start: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>文件存在，但未能启动：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system reports: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>系统报告：&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the access rights for the file, and make sure it is not locked by another program or blocked by antivirus software.</source>
        <translation>请检查文件的访问权限，并确认它未被其他程序锁定或被杀毒软件阻止。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The world &lt;b&gt;%1&lt;/b&gt; cannot be opened: its name cannot be passed to the engine.</source>
        <translation>无法打开世界 &lt;b&gt;%1&lt;/b&gt;：其名称无法传递给引擎。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose a world whose name holds no double quotes, command separators or control characters.</source>
        <translation>请选择名称中不含双引号、命令分隔符或控制字符的世界。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please provide a project name</source>
        <translation>请输入项目名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project name &quot;%1&quot; is reserved.</source>
        <translation>项目名称 &quot;%1&quot; 是保留名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project name may contain only letters, numbers, spaces, hyphens (-) and underscores (_). It cannot start with a digit or a hyphen.</source>
        <translation>项目名称只能包含字母、数字、空格、连字符 (-) 和下划线 (_)，且不能以数字或连字符开头。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please provide project location path</source>
        <translation>请输入项目位置路径</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project location path is invalid</source>
        <translation>项目位置路径无效</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>is of a version this Quillory does not know; try updating Quillory</source>
        <translation>属于此 Quillory 无法识别的版本；请尝试更新 Quillory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>now holds another project</source>
        <translation>现在包含另一个项目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds a project name that is not a valid file name</source>
        <translation>包含的项目名称不是有效的文件名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is damaged, half edited or not a project file</source>
        <translation>已损坏、只编辑了一半或不是项目文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is empty</source>
        <translation>是空的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>may not be read by you: see the permissions of the file and of its folder</source>
        <translation>您无权读取：请检查该文件及其文件夹的权限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not a file Quillory can read: a link, a pipe, or too large</source>
        <translation>不是 Quillory 能读取的文件：链接、管道或文件过大</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not be read (error code %1)</source>
        <translation>无法读取（错误代码 %1）</translation>
    </message>
</context>
<context>
    <name>App::AssetPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/asset/AssetPresenter.cpp" line="+122"/>
        <source>Asset install error</source>
        <translation>资源安装错误</translation>
    </message>
    <message>
        <location line="+188"/>
        <location line="+5"/>
        <source>Sdk warning</source>
        <translation>SDK 警告</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Set SDK 2.15.1+ as the default SDK to view this asset.</source>
        <translation>请将 SDK 2.15.1 或更高版本设为默认 SDK 以查看此资源。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This asset is not supported by the default SDK.</source>
        <translation>默认 SDK 不支持此资源。</translation>
    </message>
</context>
<context>
    <name>App::DemoPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/demo/DemoPresenter.cpp" line="+82"/>
        <source>Demo install error</source>
        <translation>演示安装错误</translation>
    </message>
</context>
<context>
    <name>App::Launcher</name>
    <message>
        <location filename="../src/apps/browser/Launcher.cpp" line="+286"/>
        <source>Cannot write to the installation directory %1. Reinstall Quillory into a writable location.</source>
        <translation>无法写入安装目录 %1。请将 Quillory 重新安装到可写入的位置。</translation>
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
        <translation>Quillory 无法锁定其配置文件夹 %1，因此无法确保只运行一个实例。请检查该文件夹是否可写，然后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check that the folder can be written, and start Quillory again.</source>
        <translation>Quillory 无法锁定其数据文件夹 %1，因此无法确保只运行一个实例。请检查该文件夹是否可写，然后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the file, and start Quillory again.</source>
        <translation>之前运行的 Quillory 留下了锁文件 %1，Quillory 无法将其删除。请删除该文件，然后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another account&apos;s Quillory holds the lock file %1, so Quillory cannot make sure that it runs only once for you. Have the folder made writable for you alone, or remove the file once that Quillory has ended, and start Quillory again.</source>
        <translation>另一个帐户的 Quillory 持有锁文件 %1，因此 Quillory 无法确保它为您只运行一次。请让该文件夹仅对您可写，或在那个 Quillory 结束后删除该文件，然后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make sure that it runs only once. Remove it, and start Quillory again.</source>
        <translation>Quillory 无法使用其锁文件 %1，因为该位置上的不是文件，因此无法确保只运行一次。请将其删除，然后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillory is already running for this user, and this start cannot reach it. Switch to the running Quillory, or quit it and start Quillory again.</source>
        <translation>Quillory 已在为此用户运行，而此次启动无法与其联系。请切换到正在运行的 Quillory，或退出它后重新启动 Quillory。</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Error occurred</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to go online. Switching to offline mode.</source>
        <translation>无法联网，正在切换到离线模式。</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>An update of Quillory was interrupted, and the installation in %1 could not be restored. Reinstall Quillory.</source>
        <translation>Quillory 的更新被中断，无法恢复 %1 中的安装。请重新安装 Quillory。</translation>
    </message>
</context>
<context>
    <name>App::SamplePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sample/SamplePresenter.cpp" line="+276"/>
        <source>Cannot Run Sample</source>
        <translation>无法运行示例</translation>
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
        <translation>示例安装错误</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+14"/>
        <source>Installing Samples</source>
        <translation>正在安装示例</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The downloaded samples pack is %1, not %2 as asked for.</source>
        <translation>下载的示例包是 %1，而不是所请求的 %2。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The downloaded samples pack %1 could not be unpacked.</source>
        <translation>无法解压下载的示例包 %1。</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Couldn&apos;t uninstall samples.</source>
        <translation>无法卸载示例。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A package with the same ID or filepath already exists.</source>
        <translation>已存在具有相同 ID 或路径的包。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manifest file not found or is inaccessible. Please ensure the file exists and that you have the necessary permissions to access it.</source>
        <translation>找不到清单文件或无法访问。请确认该文件存在并且您有访问权限。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid file format or the file is broken.</source>
        <translation>文件格式无效或文件已损坏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples folder is invalid. This samples pack is intended for other Operating System.</source>
        <translation>示例文件夹无效。此示例包适用于其他操作系统。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred while downloading samples from the remote server.</source>
        <translation>从远程服务器下载示例时出错。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insufficient hard disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least %1 of free space is required.</source>
        <translation>至少需要 %1 的可用空间。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target installation folder is unavailable. Make sure the folder exists and that you have sufficient permissions to access it.</source>
        <translation>目标安装文件夹不可用。请确认该文件夹存在并且您有足够的访问权限。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Samples are already installed.</source>
        <translation>示例已安装。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-83"/>
        <source>The project %1 could not be queued for creation.</source>
        <translation>无法将项目 %1 加入创建队列。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was not deleted, so its samples pack is not installed again: another task of the project is running. Try again once it has ended.</source>
        <translation>项目 &lt;b&gt;%1&lt;/b&gt; 未被删除，因此不会重新安装其示例包：该项目的另一个任务正在运行。请在它结束后重试。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; could not be deleted completely, so its samples pack is not installed again.</source>
        <translation>项目 &lt;b&gt;%1&lt;/b&gt; 未能完全删除，因此不会重新安装其示例包。</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Cannot Open Editor</source>
        <translation>无法打开编辑器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>无法运行项目</translation>
    </message>
</context>
<context>
    <name>App::SdkPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="+138"/>
        <source>This SDK is already added.</source>
        <translation>此 SDK 已添加。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SDK folder is invalid.</source>
        <translation>SDK 文件夹无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK is intended for another OS.</source>
        <translation>此 SDK 适用于其他操作系统。</translation>
    </message>
</context>
<context>
    <name>App::SessionPresenter</name>
    <message>
        <location filename="../src/apps/browser/app/session/SessionPresenter.cpp" line="+330"/>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot logout while the current operation is in progress.</source>
        <translation>当前操作进行中，无法退出登录。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session has expired or your account has been used to login from another computer.</source>
        <translation>会话已过期，或您的账户已在另一台计算机上登录。</translation>
    </message>
</context>
<context>
    <name>App::TemplatePresenter</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplatePresenter.cpp" line="+258"/>
        <location line="+225"/>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+99"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Import Template</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+102"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>template</source>
        <translation>模板</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 %2 could not be downloaded.</source>
        <translation>无法下载 %1 %2。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The download was stopped.</source>
        <translation>下载已停止。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
</context>
<context>
    <name>AppTemplate</name>
    <message>
        <location filename="../src/internal/project/BuildKeys.cpp" line="+29"/>
        <location line="+1"/>
        <source>Empty</source>
        <translation>空白</translation>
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
        <translation>资源</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag available asset to the right list to add it.</source>
        <translation>将可用的资源拖到右侧列表即可添加。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage installed assets</source>
        <translation>管理已安装的资源</translation>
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
        <translation>已安装</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Available</source>
        <translation>可用</translation>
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
    <name>BaseDelegate</name>
    <message>
        <location filename="../qml/project/BaseDelegate.qml" line="+72"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ConfigureProjectDialog</name>
    <message>
        <location filename="../qml/project/ConfigureProjectDialog.qml" line="+24"/>
        <source>Configure Project</source>
        <translation>配置项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE PROJECT</source>
        <translation>配置项目</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Project will be upgraded to the selected SDK version</source>
        <translation>项目将升级到所选的 SDK 版本</translation>
    </message>
</context>
<context>
    <name>CopyDemoDialog</name>
    <message>
        <location filename="../qml/project/CopyDemoDialog.qml" line="+16"/>
        <source>Copy %1 as Project</source>
        <translation>将 %1 复制为项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
</context>
<context>
    <name>CreateProjectDialog</name>
    <message>
        <location filename="../qml/project/CreateProjectDialog.qml" line="+12"/>
        <source>Create New Project</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>For SDK versions 2.21+, projects can only be created using a template. To select one, &lt;a href=&quot;templates&quot;&gt;go to the Templates tab&lt;/a&gt;.</source>
        <translation>对于 SDK 2.21 及以上版本，只能使用模板创建项目。要选择模板，请&lt;a href=&quot;templates&quot;&gt;转到“模板”选项卡&lt;/a&gt;。</translation>
    </message>
</context>
<context>
    <name>CrossOsBadge</name>
    <message>
        <location filename="../qml/project/CrossOsBadge.qml" line="+11"/>
        <source>FOREIGN OS</source>
        <translation>其他操作系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>跨操作系统</translation>
    </message>
</context>
<context>
    <name>CrossOsChoiceDialog</name>
    <message>
        <location filename="../qml/project/CrossOsChoiceDialog.qml" line="+14"/>
        <source>Keep Cross-OS Support?</source>
        <translation>保留跨系统支持？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?&lt;p&gt;&lt;b&gt;Keep&lt;/b&gt;: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drop&lt;/b&gt;: Removes files for the other Operating System and converts the project to a single-OS configuration.&lt;/p&gt;</source>
        <translation>此项目支持跨系统。重新配置将更新当前操作系统的文件。是否保留跨系统支持？&lt;p&gt;&lt;b&gt;保留&lt;/b&gt;：更新当前操作系统的文件，并将另一操作系统的文件标记为需要升级。&lt;/p&gt;&lt;p&gt;&lt;b&gt;放弃&lt;/b&gt;：删除另一操作系统的文件，并将项目转换为单系统配置。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DROP CROSS-OS</source>
        <translation>放弃跨系统</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP CROSS-OS</source>
        <translation>保留跨系统</translation>
    </message>
</context>
<context>
    <name>CrossOsNeedsUpgradeDialog</name>
    <message>
        <location filename="../qml/project/CrossOsNeedsUpgradeDialog.qml" line="+7"/>
        <source>Cross-OS Upgrade Required</source>
        <translation>需要跨系统升级</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This cross-OS project requires an upgrade for the current Operating System.</source>
        <translation>此跨系统项目需要针对当前操作系统进行升级。</translation>
    </message>
</context>
<context>
    <name>CrossOsUpgradePopup</name>
    <message>
        <location filename="../qml/project/CrossOsUpgradePopup.qml" line="+19"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>DocPage</name>
    <message>
        <location filename="../qml/doc/DocPage.qml" line="+13"/>
        <source>ONLINE DOCS</source>
        <translation>在线文档</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guides, references and API documentation of the engine, always up to date.</source>
        <translation>引擎的指南、参考资料和 API 文档，始终保持最新。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OFFLINE DOCS</source>
        <translation>离线文档</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).</source>
        <translation>离线版本是 CHM 格式的在线文档快照（可能需要安装查看器）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FORUM</source>
        <translation>论坛</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions and answers of the developer community.</source>
        <translation>开发者社区的问答。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DISCORD SERVER</source>
        <translation>DISCORD 服务器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat with other developers and the engine team.</source>
        <translation>与其他开发者及引擎团队交流。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PRIVATE SUPPORT</source>
        <translation>专属支持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the support team about your own project.</source>
        <translation>就您自己的项目向支持团队咨询。</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/EditableText.qml" line="+60"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>EmptyCardView</name>
    <message>
        <location filename="../qml/demo/EmptyCardView.qml" line="+10"/>
        <location line="+7"/>
        <source>NO DEMOS</source>
        <translation>暂无演示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You do not have any demos installed yet.</source>
        <translation>您尚未安装任何演示。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no demos available for the default SDK. Try choosing another SDK version.</source>
        <translation>默认 SDK 没有可用的演示。请尝试选择其他 SDK 版本。</translation>
    </message>
    <message>
        <location filename="../qml/project/EmptyCardView.qml" line="+11"/>
        <location line="+11"/>
        <source>NO PROJECTS</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not have projects yet.</source>
        <translation>您还没有项目。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To start working, you can:</source>
        <translation>要开始工作，您可以：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Create a new project (you should have an SDK installed).</source>
        <translation>■ 创建新项目（需要已安装 SDK）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).</source>
        <translation>■ 从本地磁盘添加现有项目（之后可在此处方便地编辑、升级或执行其他操作）。</translation>
    </message>
</context>
<context>
    <name>FooterButton</name>
    <message>
        <location filename="../qml/project/FooterButton.qml" line="+73"/>
        <source>%1 Options</source>
        <translation>%1 选项</translation>
    </message>
</context>
<context>
    <name>ForeignOsDetectedDialog</name>
    <message>
        <location filename="../qml/project/ForeignOsDetectedDialog.qml" line="+19"/>
        <source>Foreign OS Project</source>
        <translation>其他系统的项目</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This project was created on &lt;b&gt;%1&lt;/b&gt;. Would you like to upgrade it to support both operating systems?</source>
        <translation>此项目创建于 &lt;b&gt;%1&lt;/b&gt;。是否将其升级为同时支持两个操作系统？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1（%2）将下载到&lt;b&gt;存储&lt;/b&gt;路径。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No BRAKMOR SDK for this OS is available to build the project. Install or download the matching SDK version first.</source>
        <translation>此系统没有可用于构建该项目的 BRAKMOR SDK。请先安装或下载匹配的 SDK 版本。</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Gallery.qml" line="+26"/>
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
    <name>GridProjectDelegate</name>
    <message>
        <location filename="../qml/project/GridProjectDelegate.qml" line="+95"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make Cross-OS</source>
        <translation>设为跨操作系统</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Cross-OS</source>
        <translation>升级跨操作系统</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Open Editor</source>
        <translation>打开编辑器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Code IDE</source>
        <translation>打开代码 IDE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>GridTaskDelegate</name>
    <message>
        <location filename="../qml/project/GridTaskDelegate.qml" line="+111"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <location filename="../qml/main/Header.qml" line="+81"/>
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
    <name>ImportProjectPopup</name>
    <message>
        <location filename="../qml/project/ImportProjectPopup.qml" line="+42"/>
        <source>Float</source>
        <translation>单精度 (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double</source>
        <translation>双精度 (double)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Unknown precision&gt;</source>
        <translation>&lt;未知精度&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Project location path is invalid</source>
        <translation>项目位置路径无效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Project</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Project path</source>
        <translation>项目路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select project file</source>
        <translation>选择项目文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Project File (*%1)</source>
        <translation>项目文件 (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edition</source>
        <translation>版本类型</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMPORT PROJECT</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>This folder holds no project file (*%1). Choose the project&apos;s folder or its project file.</source>
        <translation>此文件夹中没有项目文件 (*%1)。请选择项目文件夹或其项目文件。</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Binary</source>
        <translation>二进制版</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>源代码版</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Per-Channel</source>
        <translation>按通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evaluation Kit</source>
        <translation>评估版</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This folder holds several project files. Choose one of them.</source>
        <translation>此文件夹中有多个项目文件。请选择其中一个。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose a project file (*%1) or the folder that holds it.</source>
        <translation>请选择项目文件 (*%1) 或包含它的文件夹。</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>InstallSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstallSdkCard.qml" line="+30"/>
        <source>RESUME</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InstalledSdkCard</name>
    <message>
        <location filename="../qml/sdk/InstalledSdkCard.qml" line="+35"/>
        <source>Default SDK</source>
        <translation>默认 SDK</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RESUME</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OPEN FOLDER</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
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
    <name>LazyCombobox</name>
    <message>
        <location filename="../qml/template/LazyCombobox.qml" line="+182"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <location filename="../qml/project/ListProjectDelegate.qml" line="+175"/>
        <source>The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.</source>
        <translation>可以升级该项目。建议升级前先备份，因为升级后的项目无法还原。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This project was created on a different Operating System. Enable cross-OS support to build and run it here.</source>
        <translation>该项目是在其他操作系统上创建的。启用跨操作系统支持后即可在此构建和运行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This cross-OS project requires an upgrade for the current Operating System before it can run.</source>
        <translation>该跨操作系统项目需要针对当前操作系统升级后才能运行。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONFIGURE AND UPGRADE</source>
        <translation>配置并升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAKE CROSS-OS</source>
        <translation>设为跨操作系统</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UPGRADE CROSS-OS</source>
        <translation>升级跨操作系统</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>FOREIGN OS</source>
        <translation>其他操作系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE NEEDED</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CROSS-OS</source>
        <translation>跨操作系统</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Open Editor</source>
        <translation>打开编辑器</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <location line="+18"/>
        <source>%1 Options</source>
        <translation>%1 选项</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Open Code IDE</source>
        <translation>打开代码 IDE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>ListTaskDelegate</name>
    <message>
        <location filename="../qml/project/ListTaskDelegate.qml" line="+146"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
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
    <name>LoginPage</name>
    <message>
        <location filename="../qml/session/LoginPage.qml" line="+60"/>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Login or email</source>
        <translation>用户名或邮箱</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Required field</source>
        <translation>必填字段</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+7"/>
        <source>Download Server</source>
        <translation>下载服务器</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Need help?</source>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SIGN IN</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No account yet? &lt;a href=&quot;signup&quot;&gt;Sign up&lt;/a&gt;</source>
        <translation>还没有账户？&lt;a href=&quot;signup&quot;&gt;注册&lt;/a&gt;</translation>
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
        <location filename="../qml/notifications/MessagePopup.qml" line="+57"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MigrateProjectDialog</name>
    <message>
        <location filename="../qml/project/MigrateProjectDialog.qml" line="+60"/>
        <source>Upgrade Project</source>
        <translation>升级项目</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You are going to upgrade the project to &lt;b&gt;</source>
        <translation>您将把项目升级到 &lt;b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/b&gt;. You won&apos;t be able to revert this operation or downgrade the project later.</source>
        <translation>&lt;/b&gt;。此操作无法撤销，之后也无法将项目降级。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that some plugin/addons might become unavailable or work incorrectly.</source>
        <translation>请注意，部分插件或附加组件可能会不可用或无法正常工作。</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The template required to upgrade your project is not available offline. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the upgrade process. Please connect to the internet and try again.</source>
        <translation>升级项目所需的模板在离线状态下不可用。升级过程中它将自动下载到&lt;b&gt;模板安装路径&lt;/b&gt;。请连接互联网后重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 Template (%2) is required. It will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt; automatically during the project upgrade.</source>
        <translation>需要 %1 模板（%2）。项目升级过程中它将自动下载到&lt;b&gt;模板安装路径&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Make Backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Backup Location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Backup Path</source>
        <translation>备份路径</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Migrate Content</source>
        <translation>迁移内容</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patch Project Files</source>
        <translation>修补项目文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About patching project files</source>
        <translation>关于修补项目文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE PROJECT</source>
        <translation>升级项目</translation>
    </message>
</context>
<context>
    <name>MigrationProblemsDialog</name>
    <message>
        <location filename="../qml/project/MigrationProblemsDialog.qml" line="+23"/>
        <source>Learn how to fix migration issues in the documentation</source>
        <translation>在文档中了解如何解决迁移问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask for help in our Discord chat</source>
        <translation>在我们的 Discord 聊天中寻求帮助</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Project Migration Problems</source>
        <translation>项目迁移问题</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The project was migrated with errors.&lt;br&gt;Some project files may not have been upgraded.</source>
        <translation>&lt;b&gt;警告！&lt;/b&gt;项目迁移时出现错误。&lt;br&gt;部分项目文件可能未升级。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An upgrade script did not finish successfully.</source>
        <translation>有一个升级脚本未能成功完成。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>ERRORS</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>...and %1 more.</source>
        <translation>...以及另外 %1 条。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>See the migration logs for details:</source>
        <translation>详情请查看迁移日志：</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A backup of the original project was saved to %1.</source>
        <translation>原项目的备份已保存到 %1。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TROUBLESHOOTING</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MissingRunFilesDialog</name>
    <message>
        <location filename="../qml/project/MissingRunFilesDialog.qml" line="+43"/>
        <source>Project Files Missing</source>
        <translation>项目文件缺失</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>They come from its SDK, %1, which is not installed. &lt;b&gt;Upgrade&lt;/b&gt; moves the project to an installed SDK and copies them from there.</source>
        <translation>它们来自其 SDK %1，而该 SDK 未安装。&lt;b&gt;升级&lt;/b&gt; 会将项目迁移到已安装的 SDK，并从中复制这些文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They come from its SDK, %1, which is not installed, and no installed SDK can take the project. Install its SDK on the &lt;b&gt;SDKs&lt;/b&gt; page, then run &lt;b&gt;Configure&lt;/b&gt;.</source>
        <translation>它们来自其 SDK %1，而该 SDK 未安装，且没有已安装的 SDK 可以承接该项目。请在 &lt;b&gt;SDK&lt;/b&gt; 页面安装其 SDK，然后运行 &lt;b&gt;配置&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Configure&lt;/b&gt; copies them again from its SDK.</source>
        <translation>&lt;b&gt;配置&lt;/b&gt; 会从其 SDK 重新复制这些文件。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; lacks files that it needs to run, such as %2.</source>
        <translation>项目 &lt;b&gt;%1&lt;/b&gt; 缺少运行所需的文件，例如 %2。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CONFIGURE</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SHOW SDKs</source>
        <translation>显示 SDK</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <location filename="../qml/main/NavigationRules.js" line="+24"/>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add-ons</source>
        <translation>附加组件</translation>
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
        <translation>演示</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Samples</source>
        <translation>示例</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script</source>
        <translation>脚本</translation>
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
        <translation>第三方</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Samples Packs</source>
        <translation>示例包</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
</context>
<context>
    <name>NewSdkBanner</name>
    <message>
        <location filename="../qml/sdk/NewSdkBanner.qml" line="+32"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>SDK 热修复 %1 现已可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>SDK %1 现已可用。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NewSdkPopup</name>
    <message>
        <location filename="../qml/sdk/NewSdkPopup.qml" line="+11"/>
        <source>New SDK available</source>
        <translation>有新的 SDK 可用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The SDK hotfix %1 is available.</source>
        <translation>SDK 热修复 %1 现已可用。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDK %1 is available.</source>
        <translation>SDK %1 现已可用。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHAT&apos;S NEW</source>
        <translation>新功能</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>NoAssetsCard</name>
    <message>
        <location filename="../qml/asset/NoAssetsCard.qml" line="+11"/>
        <location line="+7"/>
        <source>NO ASSETS</source>
        <translation>暂无资源</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You don&apos;t have any assets yet.</source>
        <translation>您还没有任何资源。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can get new assets in &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt;: click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use.</source>
        <translation>您可以在 &lt;a href=&quot;%1&quot;&gt;Asset Store&lt;/a&gt; 获取新资源：在 Asset Store 网站上点击 GET 按钮，所选资源即可在此选项卡中下载和使用。</translation>
    </message>
</context>
<context>
    <name>OfflineDocCard</name>
    <message>
        <location filename="../qml/doc/OfflineDocCard.qml" line="+67"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>OpenOnDesktop</name>
    <message>
        <location filename="../src/apps/browser/app/desktop/OpenOnDesktop.h" line="+18"/>
        <source>Error occurred</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;%1&lt;/b&gt; could not be opened.</source>
        <translation>无法打开 &lt;b&gt;%1&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../qml/settings/OptionsDialog.qml" line="+17"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Storage Path</source>
        <translation>存储路径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select storage path</source>
        <translation>选择存储路径</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show Welcome Screen</source>
        <translation>显示欢迎界面</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close to tray</source>
        <translation>关闭到托盘</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No system tray on this desktop</source>
        <translation>此桌面没有系统托盘</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Qt Path</source>
        <translation>Qt 路径</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Qt folder</source>
        <translation>选择 Qt 文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Download Server</source>
        <translation>下载服务器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync in progress, please wait</source>
        <translation>正在同步，请稍候</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT VIDEO OPTIONS</source>
        <translation>默认视频选项</translation>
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
        <translation>分辨率</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video Debug</source>
        <translation>视频调试</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offscreen</source>
        <translation>离屏</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Stereo 3D</source>
        <translation>立体 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PackageCard</name>
    <message>
        <location filename="../qml/package/PackageCard.qml" line="+88"/>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copy as Project</source>
        <translation>复制为项目</translation>
    </message>
</context>
<context>
    <name>PackageChoiceDialog</name>
    <message>
        <location filename="../qml/project/PackageChoiceDialog.qml" line="+68"/>
        <source>AVAILABLE</source>
        <translation>可用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IN USE</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>PackageDetailView</name>
    <message>
        <location filename="../qml/package/PackageDetailView.qml" line="+88"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OPEN FOLDER</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Requirements</source>
        <translation>系统要求</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>COPY AS PROJECT</source>
        <translation>复制为项目</translation>
    </message>
</context>
<context>
    <name>PathSelector</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/PathSelector.qml" line="+66"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>PluginDialog</name>
    <message>
        <location filename="../qml/project/PluginDialog.qml" line="+67"/>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Required by %1</source>
        <translation>被 %1 需要</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The selected SDK offers no plugins.</source>
        <translation>所选 SDK 不提供任何插件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <location filename="../qml/imports/com/brakmor/controls/Popup.qml" line="+153"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ProjectBaseDialog</name>
    <message>
        <location filename="../qml/project/ProjectBaseDialog.qml" line="+258"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>插件名称必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>插件供应商必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>插件名称不能与现有示例插件的名称相同</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Cross-OS Project</source>
        <translation>跨系统项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This project is configured for multiple operating systems.</source>
        <translation>此项目已配置为支持多个操作系统。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>移除跨系统支持</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Select project folder</source>
        <translation>选择项目文件夹</translation>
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
        <translation>引擎</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>APPLICATION</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Template</source>
        <translation>模板</translation>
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
        <translation>此 SDK 和模板不允许任何可在此操作系统上构建的 API。请选择其他 SDK 或模板。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Component System</source>
        <translation>组件系统</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>命令行运行时生成器</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Command-line Build Tool</source>
        <translation>命令行构建工具</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed 与无界面模式</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>AI 工具包</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Template Editor Plugin</source>
        <translation>模板编辑器插件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Template Engine Plugin</source>
        <translation>模板引擎插件</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add-ons</source>
        <translation>附加组件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assets</source>
        <translation>资源</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProjectFolderLine</name>
    <message>
        <location filename="../qml/project/ProjectFolderLine.qml" line="+25"/>
        <source>Folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
</context>
<context>
    <name>ProjectTexts</name>
    <message>
        <location filename="../qml/project/ProjectTexts.js" line="+6"/>
        <source>&lt;b&gt;QUILLORY 2 DOESN&apos;T SUPPORT THIS PROJECT VERSION&lt;/b&gt;, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the &lt;a href=&quot;%1&quot;&gt;instructions&lt;/a&gt;.</source>
        <translation>&lt;b&gt;QUILLORY 2 不支持此项目版本&lt;/b&gt;，因此运行项目时可能出错。请使用 Quillory 1.9.* 或按照&lt;a href=&quot;%1&quot;&gt;说明&lt;/a&gt;操作。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Important project files are missing.&lt;/b&gt;&lt;br&gt;To restore them, select the appropriate SDK version in the &lt;b&gt;Configure Project&lt;/b&gt; window.</source>
        <translation>&lt;b&gt;缺少重要的项目文件。&lt;/b&gt;&lt;br&gt;要恢复它们，请在 &lt;b&gt;配置项目&lt;/b&gt; 窗口中选择合适的 SDK 版本。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Created with %n problem(s)</source>
        <translation>
            <numerusform>已创建，有 %n 个问题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Configured with %n problem(s)</source>
        <translation>
            <numerusform>已配置，有 %n 个问题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <location filename="../qml/project/ProjectView.qml" line="+249"/>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>No suitable SDKs</source>
        <translation>没有合适的 SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have no suitable SDKs to upgrade project</source>
        <translation>您没有可用于升级项目的合适 SDK</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Other OS Needs Upgrade</source>
        <translation>其他操作系统需要升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files.</source>
        <translation>此操作系统的文件已更新。请在另一个操作系统上打开项目以同步并更新其文件。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CREATE NEW</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADD EXISTING</source>
        <translation>添加现有</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>List</source>
        <translation>列表</translation>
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
    <message>
        <location filename="../src/apps/browser/app/session/SessionErrorText.cpp" line="+19"/>
        <source>An internal error occured (%1).</source>
        <translation>发生内部错误 (%1)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login could not be found.</source>
        <translation>找不到该用户名。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure login/password is valid and </source>
        <translation>&lt;b&gt;凭据无效&lt;/b&gt;&lt;br/&gt;请确认用户名和密码正确，并且</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>email is verified</source>
        <translation>邮箱已验证</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is blocked.</source>
        <translation>该账户已被封禁。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account is disabled.</source>
        <translation>该账户已被停用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;EMAIL IS ALREADY IN USE&lt;/b&gt;&lt;br/&gt;Try using another email address.</source>
        <translation>&lt;b&gt;邮箱已被使用&lt;/b&gt;&lt;br/&gt;请尝试其他邮箱地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;CODE IS INCORRECT&lt;/b&gt;&lt;br/&gt; Copy the code from the email you&apos;ve received and try again.</source>
        <translation>&lt;b&gt;验证码不正确&lt;/b&gt;&lt;br/&gt; 请从收到的邮件中复制验证码后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login already in use.</source>
        <translation>用户名已被使用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Unknown REST error occured (%1).</source>
        <translation>未知的 REST 错误 (%1)。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The network is unavailable.</source>
        <translation>网络不可用。</translation>
    </message>
    <message>
        <location filename="../qml/notifications/VersionNotSupportedPopup.qml" line="+18"/>
        <source>SDK Version Not Supported</source>
        <translation>不支持此 SDK 版本</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>This SDK version is newer than this version of Quillory supports. Update Quillory first, or continue with the current version.</source>
        <translation>此 SDK 版本高于当前版本的 Quillory 所支持的版本。请先更新 Quillory，或继续使用当前版本。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UPDATE QUILLORY</source>
        <translation>更新 QUILLORY</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/browser/BrowserPresenter.cpp" line="+164"/>
        <source>NEW QUILLORY</source>
        <translation>新版 QUILLORY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+11"/>
        <location line="+26"/>
        <source>Browser install error</source>
        <translation>Quillory 安装错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The downloaded update is incomplete.</source>
        <translation>下载的更新不完整。</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The update could not be installed.</source>
        <translation>无法安装更新。</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/addon/AddonPresenter.cpp" line="+71"/>
        <source>Addon install error</source>
        <translation>插件安装错误</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/doc/DocPresenter.cpp" line="+77"/>
        <source>Documentation install error</source>
        <translation>文档安装错误</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/sdk/SdkPresenter.cpp" line="-34"/>
        <source>The downloaded package could not be unpacked.</source>
        <translation>无法解压下载的软件包。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>下载的文件大于软件包的大小。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The service refused the download: %1</source>
        <translation>服务拒绝了下载：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Import SDK</source>
        <translation>导入 SDK</translation>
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
        <translation>该 SDK 正被一个或多个项目使用，无法升级或卸载。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The SDK is currently being installed, upgraded or uninstalled. Please wait until the operation finishes.</source>
        <translation>该 SDK 正在安装、升级或卸载。请等待操作完成。</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Install SDK</source>
        <translation>安装 SDK</translation>
    </message>
    <message>
        <location line="+343"/>
        <source>SDK install error</source>
        <translation>SDK 安装错误</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/tools/ToolsPresenter.cpp" line="+110"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Tool install error</source>
        <translation>工具安装错误</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 %2 is already installed. Uninstall it to download another version.</source>
        <translation>%1 %2 已安装。请先将其卸载，再下载其他版本。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version of %1 is already being downloaded.</source>
        <translation>已在下载 %1 的另一个版本。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="+57"/>
        <source>Default IDE</source>
        <translation>默认 IDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/CreationFailureText.cpp" line="+16"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+105"/>
        <location line="+19"/>
        <source>Target project location is unavailable.</source>
        <translation>目标项目位置不可用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project folder is not empty or is in use.</source>
        <translation>项目文件夹不为空或正在使用中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK the project needs is not installed.</source>
        <translation>项目所需的 SDK 未安装。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The project request is not valid.</source>
        <translation>项目请求无效。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The SDK or template the project needs is not offered.</source>
        <translation>项目所需的 SDK 或模板未提供。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK or template the project needs could not be installed: %1</source>
        <translation>无法安装项目所需的 SDK 或模板：%1</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>The download the project needed was stopped.</source>
        <translation>项目所需的下载已停止。</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>The project file could not be read as it stands now: %1. Nothing in the project folder was changed.</source>
        <translation>无法按当前状态读取项目文件：%1。项目文件夹中未做任何更改。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The samples pack the project is made from is being removed.</source>
        <translation>用于创建项目的示例包正在被移除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from is neither downloaded nor being downloaded.</source>
        <translation>用于创建项目的示例包既未下载，也未在下载中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The samples pack the project is made from could not be downloaded or unpacked.</source>
        <translation>无法下载或解压用于创建项目的示例包。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The SDK or template the project needs could not be downloaded.</source>
        <translation>无法下载项目所需的 SDK 或模板。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded template could not be added.</source>
        <translation>无法添加已下载的模板。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SDK or template the project needs is being removed.</source>
        <translation>项目所需的 SDK 或模板正在被移除。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be completed; the project was not changed.</source>
        <translation>备份未能完成；项目未被更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project files could not be written; nothing was kept.</source>
        <translation>无法写入项目文件；未保留任何内容。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project could not be updated completely; its previous project file was kept.</source>
        <translation>项目未能完全更新；已保留其之前的项目文件。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectMigration.cpp" line="+26"/>
        <source>Content Migration Log</source>
        <translation>内容迁移日志</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Migration Log</source>
        <translation>源代码迁移日志</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Migration Log</source>
        <translation>模板迁移日志</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>C++ Files</source>
        <translation>C++ 文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VS Code Files</source>
        <translation>VS Code 文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.csproj Files</source>
        <translation>.csproj 文件</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPlugins.cpp" line="+130"/>
        <source>A plugin with the name and vendor you provided already exists.</source>
        <translation>已存在具有您提供的名称和供应商的插件。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="+35"/>
        <source>invalid format, try updating Quillory</source>
        <translation>格式无效，请尝试更新 Quillory</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>this project is already added</source>
        <translation>此项目已添加</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>error code %1</source>
        <translation>错误代码 %1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+97"/>
        <source>These projects inside the project&apos;s folder were left as they are, with all their files:%1</source>
        <translation>项目文件夹中的这些项目保持原样，其所有文件均已保留：%1</translation>
    </message>
    <message>
        <location line="+503"/>
        <source>new version: %1</source>
        <translation>新版本：%1</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+40"/>
        <source>Project Creation Failed</source>
        <translation>项目创建失败</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The project in &lt;b&gt;%1&lt;/b&gt; could not be added: %2</source>
        <translation>无法添加位于 &lt;b&gt;%1&lt;/b&gt; 的项目：%2</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Project Created with Problems</source>
        <translation>项目已创建，但存在问题</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was created with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>项目 &lt;b&gt;%1&lt;/b&gt; 已创建，但有 %n 个问题；失败详情见日志：&lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Project Configured with Problems</source>
        <translation>项目已配置，但存在问题</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The project &lt;b&gt;%1&lt;/b&gt; was configured with %n problem(s); the log says what failed: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>
            <numerusform>项目 &lt;b&gt;%1&lt;/b&gt; 已配置，但有 %n 个问题；失败详情见日志：&lt;b&gt;%2&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+2"/>
        <source>Your Changes Were Kept</source>
        <translation>已保留您的更改</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+41"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours and stand where the program places a file; they were left as they are, with what they hold, and the program&apos;s versions were written beside them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些文件夹属于您，位于程序放置文件的位置；它们及其内容保持原样，程序的版本已写在它们旁边：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours; they were left as they are, and the program&apos;s versions were written beside them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些链接属于您；它们保持原样，程序的版本已写在它们旁边：%2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; that you changed were left as they are; the program&apos;s versions were written beside them:%2</source>
        <translation>您更改过的 &lt;b&gt;%1&lt;/b&gt; 的这些文件保持原样；程序的版本已写在它们旁边：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours, and were left with what they hold where the program would have removed them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些文件夹属于您，已连同其内容保留在程序原本会删除它们的位置：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些链接属于您，已保留在程序原本会删除它们的位置：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These folders of &lt;b&gt;%1&lt;/b&gt; are yours: the program makes one there only where none stands, so they stay yours, with what you put in them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些文件夹属于您：程序只在那里没有文件夹时才会创建，因此它们仍归您所有，连同您放入的内容：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These links of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些链接属于您：程序只在那里没有任何内容时才放置自己的链接，没有覆盖它们：%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours: the program places its own there only where none stands, and wrote nothing over them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些文件属于您：程序只在那里没有任何内容时才放置自己的文件，没有覆盖它们：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The configuration added these folders to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>配置向 &lt;b&gt;%1&lt;/b&gt; 添加了以下原本没有的文件夹：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The configuration added these links to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>配置向 &lt;b&gt;%1&lt;/b&gt; 添加了以下原本没有的链接：%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-511"/>
        <source>These projects inside the deleted folder stay, with the folders that hold them:%1</source>
        <translation>已删除文件夹中的这些项目会保留，包含它们的文件夹也会保留：%1</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Other Projects Kept</source>
        <translation>已保留其他项目</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-16"/>
        <source>These files of &lt;b&gt;%1&lt;/b&gt; are yours, and were left where the program would have removed them:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 的这些文件属于您，已保留在程序原本会删除它们的位置：%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+164"/>
        <source>Files Added to the Project</source>
        <translation>已添加到项目的文件</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="+12"/>
        <source>The configuration added these files to &lt;b&gt;%1&lt;/b&gt;, which it did not have:%2</source>
        <translation>配置向 &lt;b&gt;%1&lt;/b&gt; 添加了以下原本没有的文件：%2</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+57"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+101"/>
        <location line="+36"/>
        <location line="+17"/>
        <source>Project Configuration Failed</source>
        <translation>项目配置失败</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-2"/>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+37"/>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-52"/>
        <source>the project name is not a valid file name</source>
        <translation>项目名称不是有效的文件名</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>the file is damaged or is not a project file</source>
        <translation>文件已损坏或不是项目文件</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+85"/>
        <source>Project Import Failed</source>
        <translation>项目导入失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to import project &lt;b&gt;%1&lt;/b&gt;: %2</source>
        <translation>无法导入项目 &lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cannot Open Editor</source>
        <translation>无法打开编辑器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot Run Project</source>
        <translation>无法运行项目</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Project File Not Read</source>
        <translation>未读取项目文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. The project&apos;s settings as last read are used.</source>
        <translation>项目文件 %1&lt;br&gt;无法按当前状态读取：%2。将使用上次读取的项目设置。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Settings Not Saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 The settings you chose are used for this start only.</source>
        <translation>%1 您选择的设置仅用于本次启动。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The project file of %1&lt;br&gt;was left as it is and not saved: it %2.</source>
        <translation>%1 的项目文件&lt;br&gt;保持原样，未保存：它%2。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Cannot Run Demo</source>
        <translation>无法运行演示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the demo and choose a default SDK first.</source>
        <translation>请先安装演示并选择默认 SDK。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This project is being created.</source>
        <translation>该项目正在创建中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is already in your list as &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>此项目已在您的列表中，名为 &lt;b&gt;%1&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+7"/>
        <source>Rename failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Keep Data is not possible: nothing was removed.</source>
        <translation>无法保留数据：未删除任何内容。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot Remove Project</source>
        <translation>无法移除项目</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>These sample projects were deleted with their folders:%1</source>
        <translation>以下示例项目已连同其文件夹一起删除：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Projects Deleted</source>
        <translation>示例项目已删除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These sample projects were not deleted, or not whole:%1</source>
        <translation>以下示例项目未被删除或未完全删除：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Projects Not Deleted</source>
        <translation>示例项目未删除</translation>
    </message>
    <message>
        <location line="-684"/>
        <source>Project Deletion Incomplete</source>
        <translation>项目未完全删除</translation>
    </message>
    <message>
        <location line="-374"/>
        <source>These files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there:%2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 中的这些文件无法删除，仍保留在原处：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files and folders could not be placed in the project:%1</source>
        <translation>无法将以下文件和文件夹放入项目：%1</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/private/MessageLists.cpp" line="-35"/>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="+356"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there; the project stays in the list.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 中的部分文件无法删除，仍保留在原处；项目保留在列表中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some files in &lt;b&gt;%1&lt;/b&gt; could not be deleted and are left there.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 中的部分文件无法删除，仍保留在原处。</translation>
    </message>
    <message>
        <location line="+549"/>
        <source>The project was not renamed; its file was left as it is.</source>
        <translation>项目未重命名；其文件保持原样。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/apps/browser/app/samples_pack/SamplesPackProjects.cpp" line="-187"/>
        <source>Project Not Deleted</source>
        <translation>项目未删除</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-35"/>
        <source>Quillory does not delete &lt;b&gt;%1&lt;/b&gt;: it is your home folder, one of your own folders such as Downloads or Documents, or a folder that holds one. Nothing was deleted.</source>
        <translation>Quillory 不会删除 &lt;b&gt;%1&lt;/b&gt;：它是您的主文件夹、您自己的文件夹（如“下载”或“文档”）之一，或包含这类文件夹的文件夹。未删除任何内容。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This location is inside the folder of project %1.</source>
        <translation>此位置位于项目 %1 的文件夹内。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This location holds the folder of project %1.</source>
        <translation>此位置包含项目 %1 的文件夹。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillory cannot tell whether this location is inside the folder of another project or holds one: a folder on its path cannot be looked at.</source>
        <translation>Quillory 无法判断此位置是否位于另一个项目的文件夹内或包含另一个项目的文件夹：无法查看其路径上的某个文件夹。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the file holds another project</source>
        <translation>该文件包含另一个项目</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>you may not read the file: see the permissions of the file and of its folder</source>
        <translation>您无权读取该文件：请检查该文件及其文件夹的权限</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The backup folder must be outside the folders of other projects: this one is inside the folder of project %1.</source>
        <translation>备份文件夹必须位于其他项目的文件夹之外：此文件夹位于项目 %1 的文件夹内。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup folder must not hold the folders of other projects: this one holds the folder of project %1.</source>
        <translation>备份文件夹不得包含其他项目的文件夹：此文件夹包含项目 %1 的文件夹。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="-156"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>插件名称必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>插件供应商必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>You already have project %1 in this location</source>
        <translation>此位置已有项目 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Target project location is not empty</source>
        <translation>目标项目位置不为空</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>This location is inside project %1, which is being created.</source>
        <translation>此位置位于正在创建的项目 %1 中。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectPresenter.cpp" line="-261"/>
        <source>the project is being created</source>
        <translation>该项目正在创建中</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectRequests.cpp" line="+126"/>
        <source>The project file of %1&lt;br&gt;could not be read as it stands now: %2. %3</source>
        <translation>%1 的项目文件&lt;br&gt;无法按当前状态读取：%2。%3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The project was not configured; nothing in its folder was changed.</source>
        <translation>项目未配置；其文件夹中未做任何更改。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The backup folder must be outside the project folder.</source>
        <translation>备份文件夹必须位于项目文件夹之外。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backup location is a link</source>
        <translation>备份位置是一个链接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup location is not a folder</source>
        <translation>备份位置不是文件夹</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Backup location cannot be read</source>
        <translation>无法读取备份位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup location is not empty</source>
        <translation>备份位置不为空</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+12"/>
        <source>Cannot Upgrade to Cross-OS</source>
        <translation>无法升级为跨操作系统</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The project was not upgraded; nothing in its folder was changed.</source>
        <translation>项目未升级；其文件夹中未做任何更改。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No BRAKMOR SDK %1 is available for this OS.</source>
        <translation>此操作系统没有可用的 BRAKMOR SDK %1。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <source>Cannot Remove Cross-OS Support</source>
        <translation>无法移除跨操作系统支持</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Cross-OS support was not removed; nothing in the project folder was changed.</source>
        <translation>未移除跨操作系统支持；项目文件夹中未做任何更改。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The SDK this project was created with is not installed: %1.</source>
        <translation>创建此项目所用的 SDK 未安装：%1。</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/project/ProjectErrorText.cpp" line="-95"/>
        <source>Project name is too long: %1 characters at most, fewer with letters outside the Latin alphabet.</source>
        <translation>项目名称过长：最多 %1 个拉丁字符，使用拉丁字母以外的文字时更少。</translation>
    </message>
</context>
<context>
    <name>QtExtras::TreeModel</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/OptionModels.cpp" line="-33"/>
        <source>Development</source>
        <translation>开发版</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>发布版</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Float</source>
        <translation>单精度 (float)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double</source>
        <translation>双精度 (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../qml/queue/Queue.js" line="+18"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>正在等待连接</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>tries again at %1</source>
        <translation>将于 %1 重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>retrying within a minute</source>
        <translation>一分钟内重试</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Service error</source>
        <translation>服务出错</translation>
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
    <name>RemoveCrossOsDialog</name>
    <message>
        <location filename="../qml/project/RemoveCrossOsDialog.qml" line="+12"/>
        <source>Remove Cross-OS Support?</source>
        <translation>移除跨系统支持？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.</source>
        <translation>这将删除另一操作系统的二进制文件，并将项目转换为单系统配置。当前操作系统的文件将保留。您之后可以重新启用跨系统支持。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>REMOVE CROSS-OS SUPPORT</source>
        <translation>移除跨系统支持</translation>
    </message>
</context>
<context>
    <name>RemoveProjectDialog</name>
    <message>
        <location filename="../qml/project/RemoveProjectDialog.qml" line="+29"/>
        <source>Delete Project</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; deletes the project folder and all its contents permanently.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; deletes all project files except for:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;the project&apos;s own data in the data folder: its worlds and what its template or demo brought, not the files of the engine, plugins, add-ons and assets:&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;the project file itself and the project&apos;s own sources and build files, beside it and in the source folder, not those of the engine and add-ons:&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;files created by user&lt;/li&gt;&lt;li&gt;files modified by user&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; 会永久删除项目文件夹及其全部内容。&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; 会删除除以下内容外的所有项目文件：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;data 文件夹中项目自己的数据：其世界以及其模板或演示带来的内容，不包括引擎、插件、附加组件和资源的文件：&lt;br&gt;%3&lt;/li&gt;&lt;li&gt;项目文件本身，以及项目自己的源代码和构建文件（在项目文件旁边和 source 文件夹中），不包括引擎和附加组件的文件：&lt;br&gt;%4&lt;/li&gt;&lt;li&gt;用户创建的文件&lt;/li&gt;&lt;li&gt;用户修改的文件&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 deletes this folder:</source>
        <translation>%1 会删除此文件夹：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>These projects inside its folder stay, with the folders that hold them:%1</source>
        <translation>其文件夹中的这些项目会保留，包含它们的文件夹也会保留：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DELETE ALL</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KEEP DATA</source>
        <translation>保留数据</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RevokedSdkNotice</name>
    <message>
        <location filename="../qml/demo/RevokedSdkNotice.qml" line="+24"/>
        <source>Demos are no longer available for this SDK version (&lt;b&gt;%1&lt;/b&gt;). Upgrade to &lt;b&gt;%2&lt;/b&gt;, or choose another SDK.</source>
        <translation>此 SDK 版本（&lt;b&gt;%1&lt;/b&gt;）已不再提供演示。请升级到 &lt;b&gt;%2&lt;/b&gt;，或选择其他 SDK。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UPGRADE SDK</source>
        <translation>升级 SDK</translation>
    </message>
</context>
<context>
    <name>RunEditorDialog</name>
    <message>
        <location filename="../qml/project/RunEditorDialog.qml" line="+32"/>
        <source>Customize Brakmor Editor Options</source>
        <translation>自定义 Brakmor 编辑器选项</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Additional arguments</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Microprofile Enabled</source>
        <translation>启用 Microprofile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>RunIdeDialog</name>
    <message>
        <location filename="../qml/project/RunIdeDialog.qml" line="+37"/>
        <source>Customize Code Options</source>
        <translation>自定义代码选项</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select IDE</source>
        <translation>选择 IDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binary</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>$(Folder) — Project folder path (e.g., %1)
$(File) — IDE project file path (e.g., %2)</source>
        <translation>$(Folder) — 项目文件夹路径（例如 %1）
$(File) — IDE 项目文件路径（例如 %2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>RunProjectDialog</name>
    <message>
        <location filename="../qml/project/RunProjectDialog.qml" line="+41"/>
        <source>Customize Run Options</source>
        <translation>自定义运行选项</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Microprofile Enabled</source>
        <translation>启用 Microprofile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binary</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>SampleListView</name>
    <message>
        <location filename="../qml/sample/SampleListView.qml" line="+119"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit Content</source>
        <translation>编辑内容</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit in IDE</source>
        <translation>在 IDE 中编辑</translation>
    </message>
</context>
<context>
    <name>SamplesCaption</name>
    <message>
        <location filename="../qml/project/SamplesCaption.qml" line="+31"/>
        <source>%1 SAMPLES</source>
        <translation>%1 示例</translation>
    </message>
</context>
<context>
    <name>SamplesPackInstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackInstallDialog.qml" line="+74"/>
        <source>A project of this samples pack is made as soon as its download has finished.</source>
        <translation>此示例包的项目将在其下载完成后立即创建。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No installed SDK can take this samples pack. Install an SDK of version %1 first.</source>
        <translation>没有已安装的 SDK 可以使用此示例包。请先安装版本 %1 的 SDK。</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Create New Samples Project</source>
        <translation>新建示例项目</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A project of this samples pack is being made. The Projects page shows how far it has got.</source>
        <translation>正在创建此示例包的项目。“项目”页面会显示其进度。</translation>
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
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>请为项目选择一个文件夹。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Project folder: %1</source>
        <translation>项目文件夹：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CREATE NEW PROJECT</source>
        <translation>新建项目</translation>
    </message>
</context>
<context>
    <name>SamplesPackReinstallDialog</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackReinstallDialog.qml" line="+23"/>
        <source>Reinstall samples</source>
        <translation>重新安装示例</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose the project folder</source>
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a folder for the project.</source>
        <translation>请为项目选择一个文件夹。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SAVE</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>SamplesPackSample</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackSample.qml" line="+50"/>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit in Editor</source>
        <translation>在编辑器中编辑</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open Source</source>
        <translation>打开源代码</translation>
    </message>
</context>
<context>
    <name>SamplesPackView</name>
    <message>
        <location filename="../qml/samples_pack/SamplesPackView.qml" line="+150"/>
        <source>INSTALL SAMPLE PACK AS PROJECT</source>
        <translation>将示例包安装为项目</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAMPLES PROJECT</source>
        <translation>示例项目</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REINSTALL</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>VIEW SOURCES ON GITHUB</source>
        <translation>在 GITHUB 上查看源代码</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The samples are not installed. Install the samples pack as a project to use them.</source>
        <translation>示例尚未安装。请将示例包安装为项目后再使用。</translation>
    </message>
</context>
<context>
    <name>SamplesPage</name>
    <message>
        <location filename="../qml/sample/SamplesPage.qml" line="+79"/>
        <source>Demos</source>
        <translation>演示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script</source>
        <translation>脚本</translation>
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
        <translation>第三方</translation>
    </message>
</context>
<context>
    <name>SdkCard</name>
    <message>
        <location filename="../qml/sdk/SdkCard.qml" line="+42"/>
        <source>Unpacking %1</source>
        <translation>正在解压 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Installation failed</source>
        <translation>安装失败</translation>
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
        <translation>添加 SDK</translation>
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
        <translation>添加 SDK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No SDK is installed yet. Add one to create and run projects.</source>
        <translation>尚未安装任何 SDK。请添加一个 SDK 以创建和运行项目。</translation>
    </message>
</context>
<context>
    <name>SdkRemovalDialog</name>
    <message>
        <location filename="../qml/sdk/SdkRemovalDialog.qml" line="+30"/>
        <source>%1: which of its files are your own cannot be told; all of them will be deleted</source>
        <translation>%1：无法判断其中哪些文件是您自己的；所有文件都将被删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: none of its files are your own</source>
        <translation>%1：其中没有您自己的文件</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n file(s) or folder(s) of your own will be deleted with it</source>
        <translation>
            <numerusform>%1：其中 %n 个您自己的文件或文件夹将随之删除</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upgrade SDK</source>
        <translation>升级 SDK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uninstall SDK</source>
        <translation>卸载 SDK</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 will be replaced by version %2.</source>
        <translation>%1 将被替换为版本 %2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 will be removed from this computer.</source>
        <translation>%1 将从此计算机中删除。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove demo projects and documentation</source>
        <translation>删除演示项目和文档</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove sample projects (may contain your modifications)</source>
        <translation>删除示例项目（可能包含您的修改）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Looking for the sample projects and your files in them…</source>
        <translation>正在查找示例项目及其中您自己的文件…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This SDK has no sample projects on this computer.</source>
        <translation>此计算机上没有该 SDK 的示例项目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These projects will be deleted with their folders:</source>
        <translation>以下项目将连同其文件夹一起删除：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These projects inside its folder stay, with the folders that hold them:</source>
        <translation>其文件夹中的这些项目会保留，包含它们的文件夹也会保留：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UPGRADE</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>SignUpPage</name>
    <message>
        <location filename="../qml/session/SignUpPage.qml" line="+22"/>
        <source>&lt;b&gt;INVALID INPUT&lt;/b&gt;&lt;br/&gt;Make sure the value is under 50 characters and contains only letters, numbers, &apos;-&apos;, &apos;_&apos;, &apos;.&apos; or spaces.</source>
        <translation>&lt;b&gt;输入无效&lt;/b&gt;&lt;br/&gt;该值不得超过 50 个字符，且只能包含字母、数字、&apos;-&apos;、&apos;_&apos;、&apos;.&apos; 或空格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;INVALID CREDENTIALS&lt;/b&gt;&lt;br/&gt;Make sure email is valid and password contains at least 6 symbols.</source>
        <translation>&lt;b&gt;凭据无效&lt;/b&gt;&lt;br/&gt;请确认邮箱有效且密码至少包含 6 个字符。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;REQUIRED FIELDS&lt;/b&gt;&lt;br/&gt;Fill in every field marked in red.</source>
        <translation>&lt;b&gt;必填字段&lt;/b&gt;&lt;br/&gt;请填写所有标红的字段。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.</source>
        <translation>您必须接受最终用户许可协议和隐私政策！请勾选相应选项以完成注册。</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Create an account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-detect...</source>
        <translation>自动检测...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send me news and updates</source>
        <translation>向我发送新闻和更新</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I accept the Terms of Use and the Privacy Policy</source>
        <translation>我接受使用条款和隐私政策</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I accept the &lt;a href=&quot;%1&quot;&gt;Terms of Use&lt;/a&gt; and the &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>我接受&lt;a href=&quot;%1&quot;&gt;使用条款&lt;/a&gt;和&lt;a href=&quot;%2&quot;&gt;隐私政策&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+45"/>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Already have an account? &lt;a href=&quot;signin&quot;&gt;Sign in&lt;/a&gt;</source>
        <translation>已有账户？&lt;a href=&quot;signin&quot;&gt;登录&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Confirm your email</source>
        <translation>确认您的邮箱</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We have sent a code to %1. Enter it below.</source>
        <translation>我们已向 %1 发送验证码，请在下方输入。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send again</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;a href=&quot;back&quot;&gt;Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;back&quot;&gt;返回&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome!</source>
        <translation>欢迎！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your account is ready.</source>
        <translation>您的账户已就绪。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GET STARTED</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Go Offline</source>
        <translation>离线工作</translation>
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
    <name>TaskCardTitle</name>
    <message>
        <location filename="../src/apps/browser/app/project/private/ProjectItems.cpp" line="+30"/>
        <source>Creating Project</source>
        <translation>正在创建项目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuring Project</source>
        <translation>正在配置项目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing Project</source>
        <translation>正在删除项目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backing Up Project</source>
        <translation>正在备份项目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrading to Cross-OS</source>
        <translation>正在升级为跨系统项目</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Downloading SDK</source>
        <translation>正在下载 SDK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing SDK</source>
        <translation>正在安装 SDK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading template</source>
        <translation>正在下载模板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing template</source>
        <translation>正在安装模板</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading samples pack</source>
        <translation>正在下载示例包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing samples pack</source>
        <translation>正在安装示例包</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Waiting for connection</source>
        <translation>正在等待连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service error, retrying within a minute</source>
        <translation>服务出错，一分钟内重试</translation>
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
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <location filename="../qml/queue/TaskRow.qml" line="+49"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloaded %1 of %2</source>
        <translation>已下载 %1 / %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removing</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download is larger than the package&apos;s size.</source>
        <translation>下载的文件大于软件包的大小。</translation>
    </message>
    <message>
        <location line="+4"/>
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
    <name>TemplateCard</name>
    <message>
        <location filename="../qml/template/TemplateCard.qml" line="+145"/>
        <source>Create project</source>
        <translation>创建项目</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>SDK version: %1</source>
        <translation>SDK 版本：%1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Version manager</source>
        <translation>版本管理</translation>
    </message>
</context>
<context>
    <name>TemplateCreateProjectDialog</name>
    <message>
        <location filename="../qml/template/TemplateCreateProjectDialog.qml" line="+88"/>
        <source>%1 %2 (%3 download) will be downloaded to the &lt;b&gt;Template Installation Path&lt;/b&gt;.</source>
        <translation>%1 %2（下载 %3）将下载到&lt;b&gt;模板安装路径&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 (%2 download) will be downloaded to the &lt;b&gt;Storage&lt;/b&gt; path.</source>
        <translation>%1（下载 %2）将下载到&lt;b&gt;存储&lt;/b&gt;路径。</translation>
    </message>
    <message>
        <location line="+319"/>
        <location line="+5"/>
        <source>AI Toolkit</source>
        <translation>AI 工具包</translation>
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
        <translation>高级设置</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CREATE NEW PROJECT</source>
        <translation>创建新项目</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Command-line Build Tool</source>
        <translation>命令行构建工具</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Command-line Runtimes Generator</source>
        <translation>命令行运行时生成器</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Component System</source>
        <translation>组件系统</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Create Project from %1</source>
        <translation>从 %1 创建项目</translation>
    </message>
    <message>
        <location line="+111"/>
        <location line="+6"/>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ferrow Distributed &amp; Headless Mode</source>
        <translation>Ferrow Distributed 与无界面模式</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+6"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Plugin name should be a valid identifier</source>
        <translation>插件名称必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plugin vendor should be a valid identifier</source>
        <translation>插件供应商必须是有效的标识符</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Plugins (%1)</source>
        <translation>插件（%1）</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+6"/>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+5"/>
        <source>Project Name</source>
        <translation>项目名称</translation>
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
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select template installation folder</source>
        <translation>选择模板安装文件夹</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Template Editor Plugin</source>
        <translation>模板编辑器插件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Template Engine Plugin</source>
        <translation>模板引擎插件</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+7"/>
        <source>Template Installation Path</source>
        <translation>模板安装路径</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This template version offers no API for this system.</source>
        <translation>此模板版本不提供适用于本系统的 API。</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Your plugin name cannot be the same as the existing sample plugin name</source>
        <translation>插件名称不能与现有示例插件的名称相同</translation>
    </message>
</context>
<context>
    <name>TemplateEmptyCard</name>
    <message>
        <location filename="../qml/template/TemplateEmptyCard.qml" line="+63"/>
        <source>ADD TEMPLATE</source>
        <translation>添加模板</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+23"/>
        <source>NO TEMPLATES</source>
        <translation>没有模板</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Select template folder</source>
        <translation>选择模板文件夹</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>To start working, you can:</source>
        <translation>要开始工作，您可以：</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You do not have templates yet.</source>
        <translation>您还没有模板。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>■ Add the existing template from your local drive (after that, it will be easily accessible from here for using).</source>
        <translation>■ 从本地磁盘添加现有模板（之后即可在此处方便地使用）。</translation>
    </message>
</context>
<context>
    <name>TemplateInfoPopup</name>
    <message>
        <location filename="../qml/template/TemplateInfoPopup.qml" line="+88"/>
        <source>CREATE PROJECT</source>
        <translation>创建项目</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>TemplateInfoVersionsTable</name>
    <message>
        <location filename="../qml/template/TemplateInfoVersionsTable.qml" line="+28"/>
        <location line="+86"/>
        <source>Hide Info</source>
        <translation>隐藏信息</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+87"/>
        <source>Show Info</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Supported SDK Versions</source>
        <translation>支持的 SDK 版本</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>TemplateInstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateInstallDialog.qml" line="+48"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select installation folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Template Installation Path</source>
        <translation>模板安装路径</translation>
    </message>
</context>
<context>
    <name>TemplatePlugin</name>
    <message>
        <location filename="../qml/project/TemplatePlugin.qml" line="+45"/>
        <source>Plugin Name</source>
        <translation>插件名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Plugin Vendor</source>
        <translation>插件供应商</translation>
    </message>
</context>
<context>
    <name>TemplateTopic</name>
    <message>
        <location filename="../src/apps/browser/app/template/TemplateUtils.cpp" line="+35"/>
        <source>Base</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic</source>
        <translation>入门</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>仿真</translation>
    </message>
</context>
<context>
    <name>TemplateUninstallDialog</name>
    <message>
        <location filename="../qml/template/TemplateUninstallDialog.qml" line="+16"/>
        <source>Delete Template Version?</source>
        <translation>删除模板版本？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version %1 of the template &quot;%2&quot; will be deleted from this computer.</source>
        <translation>模板“%2”的 %1 版本将从此计算机中删除。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>TemplateVersionsMenu</name>
    <message>
        <location filename="../qml/template/TemplateVersionsMenu.qml" line="+108"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Version manager</source>
        <translation>版本管理</translation>
    </message>
</context>
<context>
    <name>ToolCard</name>
    <message>
        <location filename="../qml/tools/ToolCard.qml" line="+65"/>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>UNINSTALL</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OPEN</source>
        <translation>打开</translation>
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
    <name>UpdateBrowserDialog</name>
    <message>
        <location filename="../qml/browser/UpdateBrowserDialog.qml" line="+12"/>
        <source>Install New Quillory Update?</source>
        <translation>安装新的 Quillory 更新？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A new Quillory version is required for flawless running of the latest SDK version.</source>
        <translation>需要新版 Quillory 才能顺畅运行最新版本的 SDK。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LATER</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <location filename="../qml/project/Utils.js" line="+9"/>
        <source>Float Precision</source>
        <translation>单精度 (float)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double Precision</source>
        <translation>双精度 (double)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Engine and Editor plugins cannot have the same name</source>
        <translation>引擎插件和编辑器插件不能同名</translation>
    </message>
</context>
<context>
    <name>VersionSizeText</name>
    <message>
        <location filename="../qml/template/VersionSizeText.qml" line="+18"/>
        <source>%1 installed</source>
        <translation>已安装 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 download</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download size unknown</source>
        <translation>下载大小未知</translation>
    </message>
</context>
<context>
    <name>VideoOptions</name>
    <message>
        <location filename="../src/apps/browser/app/settings/ResolutionPresetModel.cpp" line="+25"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/apps/browser/app/settings/VideoOptionTexts.cpp" line="+11"/>
        <source>Single</source>
        <translation>单屏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround 3x1</source>
        <translation>环绕 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall Auto</source>
        <translation>自动拼接墙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x1</source>
        <translation>拼接墙 2x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 1x2</source>
        <translation>拼接墙 1x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 2x2</source>
        <translation>拼接墙 2x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x1</source>
        <translation>拼接墙 3x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 3x2</source>
        <translation>拼接墙 3x2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 4x1</source>
        <translation>拼接墙 4x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall 5x1</source>
        <translation>拼接墙 5x1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Screen</source>
        <translation>曲面屏幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 180</source>
        <translation>线性全景 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear Panorama 360</source>
        <translation>线性全景 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 180</source>
        <translation>曲面全景 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curved Panorama 360</source>
        <translation>曲面全景 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 180</source>
        <translation>鱼眼 180</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisheye 360</source>
        <translation>鱼眼 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>已禁用</translation>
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
        <translation>双路输出</translation>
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
        <translation>左右并排</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top-and-Bottom</source>
        <translation>上下排列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interlaced</source>
        <translation>隔行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anaglyph</source>
        <translation>红蓝立体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Varjo</source>
        <translation>Varjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Buffer</source>
        <translation>四缓冲</translation>
    </message>
</context>
<context>
    <name>WelcomePopup</name>
    <message>
        <location filename="../qml/main/WelcomePopup.qml" line="+11"/>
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
        <source>GET STARTED</source>
        <translation>开始使用</translation>
    </message>
</context>
</TS>
