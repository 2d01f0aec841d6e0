pragma Singleton
import QtQuick 2.15

QtObject {
    property bool empty: true
}
