pragma Singleton
import QtQuick 2.15

QtObject {
    property bool closeToTray: false
    property bool showWelcomeScreen: false
}
