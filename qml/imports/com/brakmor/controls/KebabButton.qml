import QtQuick 2.15

// Opens a menu of more actions (three dots, upright).
IconButton {
    text: qsTr("More")
    icon.source: "qrc:/icons/kebab-icon.svg"
}
