import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme

// One category of the templates page: its name and the grid of its cards. Tab and the arrow keys
// move between the cards.
Column {
    id: section

    property string categoryName
    property Item page

    objectName: "templateCategory_" + categoryName
    spacing: 16

    Ui.H6Text {
        objectName: "categoryTitle"
        width: parent.width
        color: Theme.Palette.browserBlack
        textFormat: Text.PlainText
        readonly property string caption: Bro.Template.topicCaption(section.categoryName)
        text: caption.length > 0 ? caption.charAt(0).toUpperCase() + caption.slice(1) : ""
    }
    GridView {
        id: grid
        objectName: "templateGrid"
        readonly property int columns: Math.max(1, Math.floor((width + 32) / cellWidth))
        width: parent.width
        height: Math.ceil(count / columns) * cellHeight
        cellWidth: 336 + 32
        cellHeight: 412 + 32
        interactive: false
        keyNavigationEnabled: true
        activeFocusOnTab: true
        model: Bro.TemplateFilterSortModel {
            sourceModel: Bro.Template.getTemplateModel()
            category: section.categoryName
        }
        delegate: TemplateCard {
            focus: GridView.isCurrentItem
            templateRow: model
            page: section.page
        }
    }
}
