import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../sdk/SdkUtils.js" as SdkUtils

// The SDK choice of a project made from a template: the installed SDKs, a separator, the others,
// and at the end "More" while the template has further versions (a spinner while they load).
// Separators and "More" are never chosen, neither by mouse nor by keys; "More" loads the next
// versions and keeps the list open at its end.
Ui.UComboBox {
    id: box

    property string templateName
    // The presenter's SDK model of the template; replaced whole when the template's versions grow.
    property var sdkModel: null
    property bool hasMore: false
    property bool loading: false
    readonly property string chosenId: currentIndex >= 0 && !flagsAt(currentIndex).skip
                                       ? SdkUtils.text(valueAt(currentIndex)) : ""
    // Whether any SDK is offered.
    readonly property bool hasSdk: firstChoice() >= 0
    property string wantedId
    // The SDK on the chosen row. A re-sort of the list brings other SDKs to the rows without
    // changing the chosen row's number: the choice then follows its SDK to its new row.
    property string shownId

    function flagsAt(index) {
        var item = rowFlags.itemAt(index)
        return item ? item : { skip: true, isMore: false }
    }
    function firstChoice() {
        for (var i = 0; i < rowFlags.count; ++i) {
            if (!flagsAt(i).skip)
                return i
        }
        return -1
    }
    function indexOfId(id) {
        for (var i = 0; i < count; ++i) {
            if (!flagsAt(i).skip && SdkUtils.text(valueAt(i)) === id)
                return i
        }
        return -1
    }
    // The SDK chosen before, else the first one.
    function restoreChoice() {
        var index = wantedId !== "" ? indexOfId(wantedId) : -1
        currentIndex = index >= 0 ? index : firstChoice()
    }
    function followShownSdk() {
        var index = shownId !== "" ? indexOfId(shownId) : -1
        if (index >= 0 && index !== currentIndex)
            currentIndex = index
    }
    function choose(index) {
        currentIndex = index
        wantedId = chosenId
        popup.close()
    }
    function loadMore() {
        if (hasMore && !loading)
            Bro.Template.loadMoreVersions(templateName)
    }
    // The next row in the direction that is an SDK; the "More" row when that is all there is.
    function step(direction) {
        var from = popup.visible ? highlightedIndex : currentIndex
        for (var i = from + direction; i >= 0 && i < count; i += direction) {
            var flags = flagsAt(i)
            if (!flags.skip || (flags.isMore && popup.visible && hasMore))
                return i
        }
        return -1
    }
    function move(direction) {
        var target = step(direction)
        if (target < 0)
            return
        if (!popup.visible) {
            choose(target)
            return
        }
        var delta = target - highlightedIndex
        for (var n = 0; n < Math.abs(delta); ++n) {
            if (delta > 0)
                incrementCurrentIndex()
            else
                decrementCurrentIndex()
        }
    }
    function scrollToEnd() {
        if (popup.contentItem && typeof popup.contentItem.positionViewAtEnd === "function")
            popup.contentItem.positionViewAtEnd()
    }

    objectName: "sdkBox"
    textRole: "name"
    valueRole: "id"
    model: Bro.InstalledSdkSeparateModel {
        sourceModel: Bro.LazySdkModel {
            id: lazyModel
            sourceModel: Bro.TemplateSdkSortModel { sourceModel: box.sdkModel }
            onModelReseted: Qt.callLater(box.scrollToEnd)
        }
    }
    onCurrentIndexChanged: shownId = currentIndex >= 0 && !flagsAt(currentIndex).skip
                                     ? SdkUtils.text(valueAt(currentIndex)) : ""
    onSdkModelChanged: Qt.callLater(restoreChoice)
    onCountChanged: Qt.callLater(restoreChoice)
    Keys.onUpPressed: move(-1)
    Keys.onDownPressed: move(1)
    // A "More" row accepted from the keyboard loads further versions instead of being chosen.
    onActivated: {
        if (flagsAt(index).isMore) {
            loadMore()
            restoreChoice()
            popup.open()
        } else {
            wantedId = chosenId
        }
    }

    Repeater {
        id: rowFlags
        model: box.model
        delegate: Item {
            visible: false
            readonly property bool isMore: !!model.isMore
            readonly property bool skip: !!model.isSeparator || isMore
            readonly property string sdkId: skip ? "" : SdkUtils.text(model.id)
            onSdkIdChanged: Qt.callLater(box.followShownSdk)
        }
    }

    delegate: Item {
        id: row
        readonly property bool separator: !!model.isSeparator
        readonly property bool moreRow: !!model.isMore
        objectName: separator ? "separatorRow" : moreRow ? "moreRow" : "sdkRow_" + SdkUtils.text(model.id)
        width: ListView.view ? ListView.view.width : box.width
        height: separator ? 9 : moreRow && !box.hasMore && !box.loading ? 0 : Theme.Metrics.controlHeight
        visible: height > 0

        Rectangle {
            visible: row.separator
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.Palette.gainsboro
        }
        T.ItemDelegate {
            objectName: "sdkChoice"
            anchors.fill: parent
            visible: !row.separator && !row.moreRow
            hoverEnabled: true
            highlighted: box.highlightedIndex === index
            text: model.name !== undefined ? model.name : ""
            onClicked: box.choose(index)
            contentItem: Text {
                text: parent.text
                textFormat: Text.PlainText
                font.family: Theme.Typography.family
                font.pixelSize: Theme.Typography.body2
                color: Theme.Palette.text
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
            }
            background: Rectangle {
                color: parent.highlighted ? Theme.Palette.lightGreen
                                          : parent.hovered ? Theme.Palette.hover : Theme.Palette.white
            }
        }
        Ui.UHButton {
            objectName: "moreSdksButton"
            anchors.centerIn: parent
            visible: row.moreRow && box.hasMore && !box.loading
            type: Ui.UHButton.Grey
            focusPolicy: Qt.NoFocus
            highlighted: box.highlightedIndex === index
            text: qsTr("More")
            onClicked: box.loadMore()
        }
        T.BusyIndicator {
            objectName: "sdkSpinner"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: row.moreRow && box.loading
            running: visible
        }
    }
}
