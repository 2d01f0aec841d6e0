pragma Singleton
import QtQuick 2.15

// The templates page presenter with an empty catalogue.
QtObject {
    property ListModel categories: ListModel {}

    function getCategoryModel() {
        return categories
    }
}
