import QtQuick 2.15

// Opens a chooser or menu beside a field (three dots, lying).
IconButton {
    text: qsTr("Choose")
    icon.source: "qrc:/icons/meatball-icon.svg"
}
