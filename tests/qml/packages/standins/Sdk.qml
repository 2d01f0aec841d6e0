pragma Singleton
import QtQuick 2.15

// The default SDK that the pages filter by; null when there is none.
QtObject {
    property var defaultSdk: null
}
