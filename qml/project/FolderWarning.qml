import QtQuick 2.15
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// Why a form cannot use the folder under which it stands, shown as soon as the folder is chosen;
// hidden while there is no reason.
Ui.CaptionText {
    visible: text !== ""
    color: Theme.Palette.error
    textFormat: Text.StyledText
    wrapMode: Text.WordWrap
}
