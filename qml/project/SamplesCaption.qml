import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.project 1.0 as Pr
import com.brakmor.theme 1.0 as Theme

// Marks a project made from a samples pack, with the pack's language.
Item {
    id: caption

    property int api: -1
    readonly property string language: {
        switch (api) {
        case Pr.Enum.AppApi.Cpp_CMake_QtBased:
        case Pr.Enum.AppApi.Cpp_CMake:
        case Pr.Enum.AppApi.Cpp_QMake:
        case Pr.Enum.AppApi.Cpp_GnuMake:
        case Pr.Enum.AppApi.Cpp_Sdl_Vs:
        case Pr.Enum.AppApi.Cpp_Vs2013:
        case Pr.Enum.AppApi.Cpp_Vs2015:
            return "C++"
        case Pr.Enum.AppApi.Cs_Dnc:
        case Pr.Enum.AppApi.Cs_Vs:
            return "C#"
        case Pr.Enum.AppApi.BScript:
            return "BRAKMOR SCRIPT"
        default:
            return ""
        }
    }
    readonly property string text: qsTr("%1 SAMPLES").arg(language)

    objectName: "samplesCaption"
    implicitHeight: 24
    implicitWidth: 10 + icon.width + 4 + label.implicitWidth + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    RadialGradient {
        anchors.fill: parent
        horizontalOffset: 0
        verticalOffset: -height / 2
        horizontalRadius: 80
        verticalRadius: 80
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#21CDFA" }
            GradientStop { position: 0.6; color: "#0287C6" }
        }
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Ui.ColorIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/icons/box-icon.svg"
            color: Theme.Palette.white
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: caption.text
            textFormat: Text.PlainText
            color: Theme.Palette.white
            font.family: Theme.Typography.family
            font.pixelSize: 12
            font.bold: true
        }
    }
}
