import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Layouts 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.project 1.0 as Prj
import com.brakmor.theme 1.0 as Theme

// The program's options: the storage folder, the welcome screen, the tray, the interface
// language, the default video options and the account's download server. Nothing is stored
// before "APPLY". A language chosen shows at once, as a preview in its own direction: leaving
// without "APPLY" takes it back.
Ui.Popup {
    id: dialog

    objectName: "optionsDialog"
    title: qsTr("Options")
    implicitWidth: 640

    readonly property int maxWidth: 15360
    readonly property int maxHeight: 8640
    // No default SDK while the SDK page is absent from the program.
    readonly property var defaultSdk: Bro.Sdk && Bro.Sdk.defaultSdk ? Bro.Sdk.defaultSdk : null
    readonly property string defaultSdkId: defaultSdk ? String(defaultSdk.id) : ""
    readonly property bool online: Bro.Session.state === Bro.SessionPresenter.AuthorizedOnline
    // "", "pending" or "failed": the state of the refresh of the user's download server.
    property string cdnSync: ""
    readonly property bool customResolution: resolutionBox.currentValue == resolutionCustom
    // The value of the preset Custom, as the resolution model gives it.
    property var resolutionCustom
    // The stored language, which a close without APPLY shows again.
    property string storedLanguage
    property bool applied: false

    function select(box, value) {
        box.chosen = value
        box.currentIndex = Math.max(0, box.indexOfValue(value))
    }

    function load() {
        storagePath.text = Bro.Settings.storagePath
        welcomeBox.checked = Bro.Settings.showWelcomeScreen
        trayBox.checked = Bro.Settings.closeToTray && Bro.App.trayAvailable
        qtPath.text = Bro.Settings.qtPath
        storedLanguage = Bro.Settings.language
        select(languageBox, storedLanguage)
        fullscreenBox.checked = Bro.Settings.fullscreen
        videoDebugBox.checked = Bro.Settings.videoDebug
        offscreenBox.checked = Bro.Settings.offscreen
        select(apiBox, Bro.Settings.videoApp)
        select(resolutionBox, Bro.Settings.resolutionPreset)
        resolutionCustom = resolutionModel.data(resolutionModel.index(1, 0), 257)
        widthField.text = Bro.Settings.resolution.width
        heightField.text = Bro.Settings.resolution.height
        select(monitorBox, Bro.Settings.monitorMode)
        select(stereoBox, Bro.Settings.stereoMode)
        select(cdnBox, online ? Bro.Session.getCDN() : "")
        if (online) {
            cdnSync = "pending"
            Bro.Session.updateUserInfo()
        }
    }

    function clampField(field, limit) {
        if (parseInt(field.text, 10) > limit)
            field.text = limit
    }

    function apply() {
        if (cdnBox.visible && (cdnBox.currentValue !== Bro.Session.getCDN() || cdnSync === "failed"))
            Bro.Session.setCDN(cdnBox.currentValue)
        Bro.Settings.storagePath = storagePath.text
        Bro.Settings.showWelcomeScreen = welcomeBox.checked
        Bro.Settings.closeToTray = trayBox.checked
        Bro.Settings.qtPath = qtPath.text
        Bro.Settings.fullscreen = fullscreenBox.checked
        Bro.Settings.videoDebug = videoDebugBox.checked
        Bro.Settings.offscreen = offscreenBox.checked
        // A stored choice that the default SDK does not list shows as the first entry, and one never
        // made reads as the program's default: only what the user chose is stored as theirs.
        if (apiBox.chosen != Bro.Settings.videoApp)
            Bro.Settings.videoApp = apiBox.chosen
        if (customResolution)
            Bro.Settings.resolution = Qt.size(parseInt(widthField.text, 10), parseInt(heightField.text, 10))
        else
            Bro.Settings.resolutionPreset = resolutionBox.currentValue
        if (monitorBox.chosen != Bro.Settings.monitorMode)
            Bro.Settings.monitorMode = monitorBox.chosen
        if (stereoBox.chosen != Bro.Settings.stereoMode)
            Bro.Settings.stereoMode = stereoBox.chosen
        Bro.Settings.language = languageBox.currentValue
        applied = true
        close()
    }

    Component.onCompleted: load()
    onClosed: {
        if (!applied && languageBox.chosen !== storedLanguage)
            Bro.App.switchToLanguage(storedLanguage)
    }

    // A language switch evaluates the window's bindings again, which makes the lists of these
    // boxes anew, in the new language; a list made anew starts at its first entry, so the entry
    // chosen before is chosen again.
    component ChoiceBox: Ui.UComboBox {
        property var chosen
        Layout.fillWidth: true
        onActivated: chosen = currentValue
        onModelChanged: {
            if (chosen !== undefined)
                currentIndex = Math.max(0, indexOfValue(chosen))
        }
    }

    Connections {
        target: Bro.Session
        function onUpdateUserInfoFinished(success) {
            if (success) {
                dialog.select(cdnBox, Bro.Session.getCDN())
                dialog.cdnSync = ""
            } else {
                dialog.cdnSync = "failed"
            }
        }
    }

    Bro.ResolutionPresetModel {
        id: resolutionModel
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: 2 * Theme.Metrics.grid
        rowSpacing: Theme.Metrics.grid

        Ui.Body2Text { text: qsTr("Storage Path") }
        Ui.PathSelector {
            id: storagePath
            objectName: "storagePath"
            Layout.fillWidth: true
            title: qsTr("Select storage path")
            onPathSelected: text = path
        }

        Item { width: 1; height: 1 }
        Ui.UCheckBox {
            id: welcomeBox
            objectName: "welcomeBox"
            text: qsTr("Show Welcome Screen")
        }

        Item { width: 1; height: 1 }
        Ui.UCheckBox {
            id: trayBox
            objectName: "trayBox"
            text: qsTr("Close to tray")
            enabled: Bro.App.trayAvailable
            T.ToolTip.visible: !enabled && hovered
            T.ToolTip.text: qsTr("No system tray on this desktop")
        }

        Ui.Body2Text { text: qsTr("Interface Language") }
        ChoiceBox {
            id: languageBox
            objectName: "languageBox"
            accessibleName: qsTr("Interface Language")
            model: Bro.Settings.createLanguageModel()
            onActivated: Bro.App.switchToLanguage(currentValue)
        }

        Ui.Body2Text {
            text: qsTr("Qt Path")
            visible: qtPath.visible
        }
        Ui.PathSelector {
            id: qtPath
            objectName: "qtPath"
            Layout.fillWidth: true
            title: qsTr("Select Qt folder")
            visible: Bro.App.os === Bro.Ns.Win
            onPathSelected: text = path
        }

        Ui.Body2Text {
            text: qsTr("Download Server")
            visible: cdnBox.visible
        }
        ChoiceBox {
            id: cdnBox
            objectName: "cdnBox"
            accessibleName: qsTr("Download Server")
            model: Bro.Session.createCDNsModel()
            visible: count > 0 && dialog.online
            enabled: count > 1
            pending: dialog.cdnSync === "pending"
            failed: dialog.cdnSync === "failed"
            failedText: qsTr("Sync failed")
            T.ToolTip.visible: pending && hovered
            T.ToolTip.text: qsTr("Sync in progress, please wait")
        }

        Ui.Subtitle1Text {
            Layout.columnSpan: 2
            text: qsTr("DEFAULT VIDEO OPTIONS")
        }

        Ui.Body2Text { text: qsTr("API") }
        ChoiceBox {
            id: apiBox
            objectName: "apiBox"
            accessibleName: qsTr("API")
            model: Bro.VideoAppFilterModel {
                sdk: dialog.defaultSdk
                sourceModel: Bro.VideoAppModel {
                    sdkInternalVersion: dialog.defaultSdk ? dialog.defaultSdk.internalVersion : 0
                }
            }
        }

        Ui.Body2Text { text: qsTr("Resolution") }
        RowLayout {
            Layout.fillWidth: true
            ChoiceBox {
                id: resolutionBox
                objectName: "resolutionBox"
                accessibleName: qsTr("Resolution")
                textRole: "display"
                valueRole: "id"
                model: resolutionModel
                delegate: T.ItemDelegate {
                    width: resolutionBox.width
                    text: model.ratio ? "%1 (%2)".arg(model.display).arg(model.ratio) : model.display
                    highlighted: resolutionBox.highlightedIndex === index
                }
            }
            Ui.UTextField {
                id: widthField
                objectName: "widthField"
                visible: dialog.customResolution
                Layout.preferredWidth: 80
                placeholderText: qsTr("Width")
                validator: RegularExpressionValidator { regularExpression: /[0-9]{1,5}/ }
                onActiveFocusChanged: if (!activeFocus) dialog.clampField(widthField, dialog.maxWidth)
            }
            Ui.UTextField {
                id: heightField
                objectName: "heightField"
                visible: dialog.customResolution
                Layout.preferredWidth: 80
                placeholderText: qsTr("Height")
                validator: RegularExpressionValidator { regularExpression: /[0-9]{1,4}/ }
                onActiveFocusChanged: if (!activeFocus) dialog.clampField(heightField, dialog.maxHeight)
            }
        }

        Item { width: 1; height: 1 }
        RowLayout {
            Ui.UCheckBox {
                id: fullscreenBox
                objectName: "fullscreenBox"
                text: qsTr("Fullscreen")
            }
            Ui.UCheckBox {
                id: videoDebugBox
                objectName: "videoDebugBox"
                text: qsTr("Video Debug")
            }
            Ui.UCheckBox {
                id: offscreenBox
                objectName: "offscreenBox"
                text: qsTr("Offscreen")
            }
        }

        Ui.Body2Text { text: qsTr("Monitors") }
        ChoiceBox {
            id: monitorBox
            objectName: "monitorBox"
            accessibleName: qsTr("Monitors")
            model: Bro.Settings.createMonitorModeModel(dialog.defaultSdkId)
            // The keys reach QML as enumeration values, which compare by value only with ==.
            enabled: stereoBox.currentValue == Prj.Enum.Disabled
        }

        Ui.Body2Text { text: qsTr("Stereo 3D") }
        ChoiceBox {
            id: stereoBox
            objectName: "stereoBox"
            accessibleName: qsTr("Stereo 3D")
            model: Bro.Settings.createStereoModeModel(dialog.defaultSdkId)
            enabled: monitorBox.currentValue == Prj.Enum.Single
        }
    }

    buttons: [
        Ui.UHButton {
            objectName: "cancelButton"
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: dialog.close()
        },
        Ui.UHButton {
            objectName: "applyButton"
            text: qsTr("APPLY")
            onClicked: dialog.apply()
        }
    ]
}
