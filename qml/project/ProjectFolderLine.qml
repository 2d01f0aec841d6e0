import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.js 1.0 as Js

// The folder that a create or copy request makes of the name in the location (blanks of the name
// become underscores), shown before the user accepts, with the reason no project can be made of
// the name or there as soon as it is typed. The path is shown whole, left to right in every
// language.
Column {
    id: line

    property string location
    property string name
    // Empty while a project can be made in the folder: the form is accepted only then.
    readonly property string warning: visible && name.trim() !== ""
                                      ? Bro.Project.projectFolderWarning(location, name) : ""

    Ui.CaptionText {
        objectName: "projectFolderLine"
        width: line.width
        textFormat: Text.PlainText
        elide: Text.ElideNone
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: line.visible ? qsTr("Folder: %1").arg(Js.Str.leftToRight(Bro.Project.projectFolder(line.location, line.name)))
                           : ""
    }
    FolderWarning {
        objectName: "projectFolderWarning"
        width: line.width
        text: line.warning
    }
}
