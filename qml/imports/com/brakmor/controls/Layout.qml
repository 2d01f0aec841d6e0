pragma Singleton
import QtQuick 2.15

QtObject {
    // Follows the application's language: Arabic turns it on.
    readonly property bool isRightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
}
