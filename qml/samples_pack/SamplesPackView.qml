import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme
import "../notifications/NotifyUtils.js" as NotifyUtils
import "../sdk/SdkUtils.js" as SdkUtils

// One samples pack of the default SDK: its categories and samples, and its project. It follows
// the default SDK to the same pack and leaves when the SDK has no such pack or the row goes.
FocusScope {
    id: view

    // The row's internal id: the SDK id, "/" and the pack id.
    property string internalId
    // The default SDK (id, name, version); the page keeps it current.
    property var sdk
    property Component chooser: Component { Bro.FileDialogWrapper {} }

    // What the row says, read again on every change of the presenter's rows.
    property string packId
    property string packName
    property string version
    property string githubUrl
    property string title
    property string description
    property bool installed: false
    property bool available: false
    property var categories: null

    signal leave()
    // A project of the pack is being made: it is followed on the projects page.
    signal showProjects()

    // The roles of the pack list that have no getter of their own.
    readonly property int internalIdRole: 264
    readonly property int titleRole: 266
    readonly property int descriptionRole: 268

    function rowValue(role) {
        var model = Bro.SamplesPack.model
        for (var row = 0; row < model.rowCount(); ++row) {
            var index = model.index(row, 0)
            if (SdkUtils.text(model.data(index, internalIdRole)) === internalId)
                return model.data(index, role)
        }
        return undefined
    }

    function refresh() {
        if (internalId === "")
            return
        var presenter = Bro.SamplesPack
        var id = SdkUtils.text(presenter.getResourceId(internalId))
        if (id === "") {
            leave()
            return
        }
        packId = id
        packName = presenter.getName(internalId)
        version = presenter.getVersion(internalId)
        githubUrl = presenter.getGithubUrl(internalId)
        title = rowValue(titleRole) || ""
        description = rowValue(descriptionRole) || ""
        installed = presenter.isInstalled(internalId)
        available = presenter.isAvailableForDownload(internalId)
        categories = presenter.getCategories(internalId)
    }

    // The same pack of another default SDK, or away when it has none.
    function followSdk() {
        var sdkId = SdkUtils.text(sdk ? sdk.id : "")
        if (packName === "" || internalId === "" || internalId.indexOf(sdkId + "/") === 0)
            return
        var found = SdkUtils.text(Bro.SamplesPack.lookupSamplesPackInternalId(sdkId, packName))
        if (found === "")
            leave()
        else
            internalId = found
    }

    function startSample(editor, world, args) {
        var key = internalId
        NotifyUtils.checkSdkVersionSupported(version, view, function () {
            if (editor)
                Bro.SamplesPack.edit(key, world, args)
            else
                Bro.SamplesPack.run(key, world, args)
        })
    }

    onInternalIdChanged: {
        if (internalId === "")
            return
        Bro.SamplesPack.samplesPackOpened(internalId)
        refresh()
    }
    onSdkChanged: followSdk()
    Component.onCompleted: refresh()
    Keys.onEscapePressed: leave()

    Connections {
        target: Bro.SamplesPack
        function onDataChanged() { view.refresh() }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 3 * Theme.Metrics.grid
        contentHeight: content.height
        clip: true
        T.ScrollBar.vertical: T.ScrollBar {}

        Column {
            id: content
            width: flick.width
            spacing: 2 * Theme.Metrics.grid

            // As wide as the page, so that a mirrored page starts it at the right.
            Row {
                objectName: "packTitleRow"
                width: parent.width
                spacing: 2 * Theme.Metrics.grid
                Ui.BackButton {
                    objectName: "packBackButton"
                    onClicked: view.leave()
                }
                Ui.H5Text {
                    objectName: "packTitle"
                    textFormat: Text.PlainText
                    text: view.title
                }
            }
            Ui.Body2Text {
                objectName: "packDescription"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: view.description
            }
            Flow {
                width: parent.width
                spacing: 2 * Theme.Metrics.grid
                Ui.BigButton {
                    objectName: "installPackButton"
                    visible: !view.installed
                    enabled: view.available
                    text: qsTr("INSTALL SAMPLE PACK AS PROJECT")
                    onClicked: {
                        installDialog.packId = view.packId
                        installDialog.packVersion = view.version
                        installDialog.open()
                    }
                }
                Ui.BigButton {
                    objectName: "showProjectButton"
                    visible: view.installed
                    text: qsTr("SAMPLES PROJECT")
                    onClicked: Bro.SamplesPack.showProject(view.internalId)
                }
                Ui.BigButton {
                    objectName: "reinstallButton"
                    visible: view.installed
                    enabled: view.available
                    type: Ui.UHButton.Grey
                    text: qsTr("REINSTALL")
                    onClicked: {
                        reinstallDialog.internalId = view.internalId
                        reinstallDialog.open()
                    }
                }
                Ui.BigButton {
                    objectName: "sourcesButton"
                    // Only a web address leaves for the browser.
                    visible: view.githubUrl !== "" && Js.Str.isWebLink(view.githubUrl)
                    type: Ui.UHButton.Grey
                    text: qsTr("VIEW SOURCES ON GITHUB")
                    onClicked: Qt.openUrlExternally(view.githubUrl)
                }
            }
            Repeater {
                model: view.categories
                delegate: Column {
                    id: category
                    property bool expanded: false
                    readonly property string categoryId: model.id
                    width: content.width
                    spacing: Theme.Metrics.grid

                    Ui.Card {
                        objectName: "category_" + category.categoryId
                        width: parent.width
                        height: 64
                        title: model.name
                        overlayType: category.expanded ? Ui.Card.OverlayActive : Ui.Card.OverlayHover
                        onClicked: category.expanded = !category.expanded
                        Row {
                            anchors.fill: parent
                            anchors.margins: Theme.Metrics.grid
                            spacing: 2 * Theme.Metrics.grid
                            Image {
                                objectName: "categoryImage_" + category.categoryId
                                width: 80
                                height: parent.height
                                fillMode: Image.PreserveAspectFit
                                // Decoded only as a PNG of a bounded size, then brought to its
                                // place's.
                                source: Js.Pictures.checked(model.thumbnail)
                                sourceSize: Qt.size(width, height)
                                asynchronous: true
                            }
                            Ui.H6Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: String(model.name).toUpperCase()
                            }
                        }
                    }
                    Ui.Body2Text {
                        objectName: "notInstalledHint_" + category.categoryId
                        visible: category.expanded && !view.installed
                        text: qsTr("The samples are not installed. Install the samples pack as a project to use them.")
                    }
                    Column {
                        visible: category.expanded
                        width: parent.width
                        spacing: Theme.Metrics.grid
                        Repeater {
                            model: category.expanded ? category.samplesModel : null
                            delegate: SamplesPackSample {
                                width: content.width
                                categoryId: category.categoryId
                                installed: view.installed
                                onOpenFolder: Bro.SamplesPack.openContent(view.internalId, contentRelativePath)
                                onOpenSource: Bro.SamplesPack.openSource(view.internalId, category.categoryId, sampleId)
                                onRun: view.startSample(false, defaultWorld, runArgs)
                                onEdit: view.startSample(true, defaultWorld, editArgs)
                            }
                        }
                    }
                    readonly property var samplesModel: model.samples
                }
            }
        }
    }

    SamplesPackInstallDialog {
        id: installDialog
        chooser: view.chooser
        onProjectQueued: view.showProjects()
    }
    SamplesPackReinstallDialog {
        id: reinstallDialog
        sdk: view.sdk
        chooser: view.chooser
        onProjectQueued: view.showProjects()
    }
}
