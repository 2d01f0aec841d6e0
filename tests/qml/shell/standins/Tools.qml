pragma Singleton
import QtQuick 2.15

QtObject {
    property QtObject model: QtObject { property bool empty: true }
}
