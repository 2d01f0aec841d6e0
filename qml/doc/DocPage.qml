import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import "../package"

// The maker's online resources as link cards, and the offline manual of an engine version.
PackageGrid {
    id: page

    cardHeight: 368
    model: ListModel {
        ListElement {
            type: "common"
            title: QT_TR_NOOP("ONLINE DOCS")
            icon: "qrc:/icons/doc-card-icon.png"
            text: QT_TR_NOOP("Guides, references and API documentation of the engine, always up to date.")
            link: "onlineDocs"
        }
        ListElement {
            type: "offline-doc"
            title: QT_TR_NOOP("OFFLINE DOCS")
            icon: "qrc:/icons/doc-offline-card-icon.png"
            text: QT_TR_NOOP("Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer).")
            link: ""
        }
        ListElement {
            type: "common"
            title: QT_TR_NOOP("FORUM")
            icon: "qrc:/icons/forum-card-icon.png"
            text: QT_TR_NOOP("Questions and answers of the developer community.")
            link: "forum"
        }
        ListElement {
            type: "common"
            title: QT_TR_NOOP("DISCORD SERVER")
            icon: "qrc:/icons/discord-card-icon.png"
            text: QT_TR_NOOP("Chat with other developers and the engine team.")
            link: "discord"
        }
        ListElement {
            type: "common"
            title: QT_TR_NOOP("PRIVATE SUPPORT")
            icon: "qrc:/icons/support-card-icon.png"
            text: QT_TR_NOOP("Ask the support team about your own project.")
            link: "privateSupport"
        }
    }
    // Each element's type chooses its card.
    delegate: Loader {
        sourceComponent: model.type === "offline-doc" ? offlineCard : linkCard

        Component {
            id: linkCard
            DocLinkCard {
                objectName: "docCard_" + model.link
                title: qsTr(model.title)
                icon: model.icon
                text: qsTr(model.text)
                link: Bro.Links[model.link]
            }
        }
        Component {
            id: offlineCard
            OfflineDocCard {
                objectName: "offlineDocCard"
                title: qsTr(model.title)
                icon: model.icon
                text: qsTr(model.text)
            }
        }
    }
}
