import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// The folder that a create or copy request makes of the name in the location (blanks of the name
// become underscores), shown before the user accepts. The path is shown whole, left to right in
// every language.
Ui.CaptionText {
    property string location
    property string name

    objectName: "projectFolderLine"
    textFormat: Text.PlainText
    elide: Text.ElideNone
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    text: visible ? qsTr("Folder: %1").arg(Js.Str.leftToRight(Bro.Project.projectFolder(location, name))) : ""
}
