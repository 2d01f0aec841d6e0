import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../package"
import "../sdk/SdkUtils.js" as SdkUtils

// The demos of the default SDK's version, installed ones first; a revoked default SDK gets the
// offer of its replacement below them, and a version without demos the empty card. A card opens
// its detail view.
T.StackView {
    id: page

    readonly property QtObject sdk: Bro.Sdk || null
    readonly property var defaultSdk: sdk ? sdk.defaultSdk : undefined
    readonly property string sdkId: defaultSdk ? SdkUtils.text(defaultSdk.id) : ""
    // The default SDK's version; without one, no demo belongs to it.
    readonly property string sdkVersion: defaultSdk ? SdkUtils.text(defaultSdk.version) : ""
    readonly property var replacement: sdk && sdkId !== "" && sdk.isRevoked(sdkId)
                                       ? sdk.getRevokedReplacement(sdkId) : undefined
    // No upgrade is offered while a task works on the default SDK (its upgrade, for one), nor once
    // the replacement is installed: the end of an upgrade, while the old SDK is being removed.
    property bool upgradeBlocked: false
    readonly property QtObject project: Bro.Project || null

    // The copy dialog asks for the add-on page.
    signal manageInstalledAddons()
    // A copy was queued: its card shows on the projects page.
    signal showProjects()

    function updateUpgradeBlocked() {
        upgradeBlocked = sdk !== null && sdkId !== ""
                && (sdk.isSdkBlocked(sdkId)
                    || (replacement !== undefined && sdk.isSdkInstalled(SdkUtils.text(replacement.id))))
    }
    onSdkIdChanged: updateUpgradeBlocked()
    onReplacementChanged: updateUpgradeBlocked()
    Component.onCompleted: updateUpgradeBlocked()
    // The SDK list's rows carry the blocks and the installed SDKs.
    Connections {
        target: page.sdk ? page.sdk.packageModel : null
        function onDataChanged() { page.updateUpgradeBlocked() }
        function onRowsInserted() { page.updateUpgradeBlocked() }
        function onRowsRemoved() { page.updateUpgradeBlocked() }
        function onModelReset() { page.updateUpgradeBlocked() }
    }

    function popDetailView() {
        pop(null, T.StackView.Immediate)
    }
    function showDetail(record) {
        push(detailComponent, { record: record }, T.StackView.Immediate)
    }
    // An SDK newer than this build supports asks about the update first.
    function install(demoId) {
        NotifyUtils.checkSdkVersionSupported(page.sdkVersion, page, function () { Bro.Demo.install(demoId) })
    }
    function runDemo(demoId) {
        NotifyUtils.checkSdkVersionSupported(page.sdkVersion, page, function () {
            page.project.runDemo(SdkUtils.text(demoId))
        })
    }
    // The project pages' copy dialog, made for the demo and gone when it closes; its title names
    // the demo by the title its card shows, when given.
    function copyDemo(demoId, title) {
        var component = Qt.createComponent(Qt.resolvedUrl("../project/CopyDemoDialog.qml"))
        var properties = { demo: page.project.getDemoById(SdkUtils.text(demoId)) }
        if (title)
            properties.demoTitle = title
        var dialog = component.status === Component.Ready ? component.createObject(page, properties) : null
        if (dialog === null) {
            console.warn("The copy dialog cannot be made:", component.errorString())
            return null
        }
        dialog.manageInstalledAddons.connect(page.manageInstalledAddons)
        dialog.projectCreated.connect(page.showProjects)
        dialog.closed.connect(function () { dialog.destroy() })
        dialog.open()
        return dialog
    }
    // The SDK page's checks come first: an SDK in use or being worked on is not upgraded, and a
    // replacement newer than this build supports asks about the update.
    function upgradeSdk() {
        var sourceId = sdkId
        var target = replacement
        if (!target || !SdkUtils.mayUpgrade(sdk, sourceId))
            return
        NotifyUtils.checkSdkVersionSupported(SdkUtils.text(target.version), page, function () {
            page.sdk.upgrade(sourceId, SdkUtils.text(target.id))
        })
    }
    function sdkTitle(record) {
        return record ? sdk.toShortName(record.name) + " " + SdkUtils.text(record.version) : ""
    }

    initialItem: Item {
        PackageGrid {
            id: grid
            objectName: "demoGrid"
            anchors.fill: parent
            model: Bro.DemoSortModel {
                sourceModel: Bro.VersionFilterModel {
                    objectName: "demoVersionFilter"
                    sourceModel: Bro.Demo.packageModel
                    version: page.sdkVersion
                }
            }
            delegate: PackageCard {
                objectName: "demoCard_" + SdkUtils.text(model.demoId)
                title: model.title
                version: model.version
                cardImage: model.cardImage
                uncompressedSize: model.uncompressedSize
                installed: model.isInstalled
                blocked: model.isBlocked
                onInstallClicked: page.install(model.demoId)
                onUninstallClicked: Bro.Demo.uninstall(model.demoId)
                onOpenFolderClicked: Bro.Demo.openFolderById(model.demoId)
                projectActions: page.project !== null
                onRunClicked: page.runDemo(model.demoId)
                onCopyClicked: page.copyDemo(model.demoId, model.title)
                onClicked: page.showDetail(model.demo)
            }
            footer: RevokedSdkNotice {
                objectName: "revokedNotice"
                x: grid.leftMargin
                width: Math.min(grid.width - grid.leftMargin - grid.rightMargin, 944)
                visible: page.replacement !== undefined
                height: visible ? implicitHeight : 0
                sdkTitle: page.sdkTitle(page.defaultSdk)
                replacementTitle: page.sdkTitle(page.replacement)
                upgradeEnabled: !page.upgradeBlocked
                onUpgradeRequested: page.upgradeSdk()
            }
        }
        EmptyCardView {
            objectName: "noDemosCard"
            anchors.left: parent.left
            anchors.leftMargin: 64
            y: 24
            visible: grid.count === 0 && page.replacement === undefined
        }
    }
    Component {
        id: detailComponent
        PackageDetailPage {
            objectName: "demoDetailView"
            presenter: Bro.Demo
            installAction: page.install
            runAction: page.project ? page.runDemo : null
            copyAction: page.project ? page.copyDemo : null
            onBack: page.popDetailView()
        }
    }
}
