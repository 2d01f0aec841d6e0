import QtQuick 2.15
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// Pictures shown one at a time, with the previous and next buttons and the arrow keys.
FocusScope {
    id: gallery

    property var model: []
    property int currentIndex: 0
    readonly property int count: model ? model.length : 0

    function next() {
        if (currentIndex + 1 < count)
            ++currentIndex
    }
    function previous() {
        if (currentIndex > 0)
            --currentIndex
    }

    activeFocusOnTab: count > 1
    implicitWidth: 640
    implicitHeight: 360
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Picture %1 of %2").arg(currentIndex + 1).arg(count)
    // The arrow keys follow the reading direction.
    Keys.onLeftPressed: Layout.isRightToLeft ? next() : previous()
    Keys.onRightPressed: Layout.isRightToLeft ? previous() : next()
    onModelChanged: currentIndex = 0

    Rectangle {
        anchors.fill: parent
        color: Theme.Palette.platinum
        radius: Theme.Metrics.radius
    }
    Image {
        objectName: "picture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: gallery.count > 0 ? Js.Pictures.checked(gallery.model[gallery.currentIndex]) : ""
    }
    IconButton {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.Metrics.grid
        visible: gallery.count > 1
        enabled: gallery.currentIndex > 0
        text: qsTr("Previous picture")
        icon.source: "qrc:/icons/arrow-left.svg"
        mirrorIcon: Layout.isRightToLeft
        focusPolicy: Qt.NoFocus
        onClicked: gallery.previous()
    }
    IconButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.Metrics.grid
        visible: gallery.count > 1
        enabled: gallery.currentIndex + 1 < gallery.count
        text: qsTr("Next picture")
        icon.source: "qrc:/icons/arrow-right.svg"
        mirrorIcon: Layout.isRightToLeft
        focusPolicy: Qt.NoFocus
        onClicked: gallery.next()
    }
    FocusRing { visible: gallery.activeFocus }
}
