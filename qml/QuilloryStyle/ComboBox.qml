import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import com.brakmor.theme 1.0 as Theme

T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: Theme.Metrics.grid * 1.5 + (mirrored && indicator ? indicator.width : 0)
    rightPadding: Theme.Metrics.grid * 1.5 + (!mirrored && indicator ? indicator.width : 0)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font.family: Theme.Typography.family
    font.pixelSize: Theme.Typography.body2
    Accessible.name: displayText

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                               : model[control.textRole])
                               : modelData
        font: control.font
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        // Choices name outside things (SDKs, templates): shown as they are, never as markup.
        contentItem: Text {
            text: parent.text
            textFormat: Text.PlainText
            font: parent.font
            color: Theme.Palette.text
            elide: Text.ElideRight
            // A Latin name in a right-to-left list stands at the right like every other line,
            // not where its own script starts. The list lies in the window's overlay, which does
            // not always inherit the control's mirroring, which the language alone may set: the
            // control says which side.
            LayoutMirroring.enabled: control.mirrored
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.highlighted ? Theme.Palette.lightGreen
                                      : parent.hovered ? Theme.Palette.hover : Theme.Palette.white
        }
    }
    indicator: Image {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: "qrc:/icons/chevron-down.svg"
        opacity: control.enabled ? 1 : 0.5
    }
    contentItem: Text {
        leftPadding: 0
        rightPadding: 0
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? Theme.Palette.text : Theme.Palette.disabledText
        // As in the list: the control may be mirrored by the language alone.
        LayoutMirroring.enabled: control.mirrored
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 160
        implicitHeight: Theme.Metrics.controlHeight
        radius: Theme.Metrics.radius
        color: control.enabled ? Theme.Palette.white : Theme.Palette.disabled
        border.width: control.visualFocus ? Theme.Metrics.focusRing : 1
        border.color: control.visualFocus ? Theme.Palette.focus : Theme.Palette.silverMetallic
    }
    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 320)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: ScrollBar {}
        }
        background: Rectangle {
            color: Theme.Palette.white
            border.color: Theme.Palette.silverMetallic
            radius: Theme.Metrics.radius
        }
    }
}
