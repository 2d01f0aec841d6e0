import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui

// Opened for a cross-OS project whose files for this operating system are out of date.
CrossOsUpgradePopup {
    objectName: "crossOsNeedsUpgradeDialog"
    title: qsTr("Cross-OS Upgrade Required")

    Ui.TextWordWrap {
        objectName: "crossOsNeedsUpgradeText"
        width: parent.width
        text: qsTr("This cross-OS project requires an upgrade for the current Operating System.")
    }
}
