pragma Singleton
import QtQuick 2.15

QtObject {
    property string troubleshooting: "https://developer.brakmor.example/troubleshooting/"
    property string help: "https://developer.brakmor.example/support/"
    property string account: "https://developer.brakmor.example/account/"
    property string terms: "https://developer.brakmor.example/terms/"
    property string privacy: "https://developer.brakmor.example/privacy/"
}
