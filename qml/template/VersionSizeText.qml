import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// A template version's size, named for what it is: the room an installed version takes, or what
// the download of one not installed moves (a version not installed takes no room yet).
Ui.CaptionText {
    property var versionId
    property bool installed: false
    // The unpacked size of the version's row.
    property real installedSize: 0
    // Unknown (0) for a version known only from its folder.
    readonly property real downloadSize: versionId !== undefined ? Bro.Template.getTemplateSize(versionId) : 0

    objectName: "sizeText"
    textFormat: Text.PlainText
    text: installed ? qsTr("%1 installed").arg(Js.Str.bytesToString(installedSize))
                    : downloadSize > 0 ? qsTr("%1 download").arg(Js.Str.bytesToString(downloadSize))
                                       : qsTr("Download size unknown")
}
