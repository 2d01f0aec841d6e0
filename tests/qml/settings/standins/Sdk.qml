pragma Singleton
import QtQuick 2.15

QtObject {
    property var defaultSdk: ({ id: "sdk_2_19", internalVersion: 56, version: "2.19" })
}
