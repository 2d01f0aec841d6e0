pragma Singleton
import QtQuick 2.15

QtObject {
    property string language: "en"
    property bool showWelcomeScreen: true

    property Component languages: ListModel {
        ListElement { key: "en"; value: "EN - English" }
        ListElement { key: "de"; value: "DE - Deutsch" }
        ListElement { key: "ar"; value: "AR - العربية" }
    }

    function createLanguageModel() {
        return languages.createObject(null)
    }
}
