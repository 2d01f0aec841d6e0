import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js
import com.brakmor.theme 1.0 as Theme

// The demo page's word on a revoked default SDK: no demos for it, and the upgrade to the SDK that
// replaces it.
Column {
    id: notice

    property string sdkTitle
    property string replacementTitle
    property bool upgradeEnabled: true

    signal upgradeRequested()

    spacing: 2 * Theme.Metrics.grid

    Ui.TextWordWrap {
        objectName: "revokedText"
        width: parent.width
        textFormat: Text.StyledText
        // The catalogue's names are shown as text, never read as markup.
        text: Js.Str.filled(qsTr("Demos are no longer available for this SDK version (<b>%1</b>). Upgrade to "
                                 + "<b>%2</b>, or choose another SDK."),
                            [Js.Str.escapeHtml(notice.sdkTitle), Js.Str.escapeHtml(notice.replacementTitle)])
    }
    Ui.UHButton {
        objectName: "upgradeSdkButton"
        type: Ui.UHButton.Yellow
        enabled: notice.upgradeEnabled
        text: qsTr("UPGRADE SDK")
        onClicked: notice.upgradeRequested()
    }
}
