import QtQuick 2.15
import QtQuick.Controls 2.15 as T

T.CheckBox {
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
}
