pragma Singleton
import QtQuick 2.15

QtObject {
    property string onlineDocs: "https://developer.brakmor.example/docs/"
    property string forum: "https://developer.brakmor.example/forum/"
    property string discord: "https://discord.example/brakmor"
    property string privateSupport: "https://developer.brakmor.example/support/private/"
}
