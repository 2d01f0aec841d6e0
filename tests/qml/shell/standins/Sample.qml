pragma Singleton
import QtQuick 2.15

QtObject {
    property QtObject brsModel: QtObject { property bool empty: true }
    property QtObject cppModel: QtObject { property bool empty: true }
    property QtObject csModel: QtObject { property bool empty: true }
    property QtObject thirdpartyModel: QtObject { property bool empty: true }
    // The SDK the main view selected last.
    property string selectedSdk

    function selectSdk(id) {
        selectedSdk = id
    }
}
