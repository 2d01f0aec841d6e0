import QtQuick 2.15
import QtQuick.Controls 2.15 as T

// A package's detail view as a page of its own, scrolled when the window is lower than the view.
Flickable {
    id: page

    property alias record: detail.record
    property alias presenter: detail.presenter
    property alias installable: detail.installable
    property alias installAction: detail.installAction
    property alias runAction: detail.runAction
    property alias copyAction: detail.copyAction

    signal back()

    contentWidth: width
    contentHeight: detail.implicitHeight + 2 * 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: T.ScrollBar {}

    PackageDetailView {
        id: detail
        objectName: "detailView"
        anchors.left: parent.left
        anchors.leftMargin: 64
        y: 24
        width: Math.min(implicitWidth, page.width - 64 - 32)
        onBack: page.back()
    }
}
