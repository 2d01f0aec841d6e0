import QtQuick 2.15
import QtQuick.Controls 2.15 as T

// A drop-down menu in the application's style; its items are MenuItems.
T.Menu {
    modal: false
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
}
