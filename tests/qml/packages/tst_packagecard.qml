import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/package"
import "../fit/TextFit.js" as TextFit

Item {
    id: stage
    width: 1280
    height: 800

    Component {
        id: cardComponent
        PackageCard {
            title: "Oil Rig"
            version: "2.19.0"
        }
    }
    // A card on a page that can be left and shown again.
    Component {
        id: pageComponent
        Item {
            property alias card: card
            width: 336
            height: 412
            PackageCard {
                id: card
                title: "Oil Rig"
                version: "2.19.0"
            }
        }
    }

    TestCase {
        name: "PackageCard"
        when: windowShown

        function test_footerFitsTheCard_data() {
            var rows = []
            ;["en", "ru", "de", "fr", "ar", "zh_cn"].forEach(function (code) {
                rows.push({ tag: code + ", offered", code: code, installed: false, projectActions: false })
                rows.push({ tag: code + ", installed", code: code, installed: true, projectActions: false })
                rows.push({ tag: code + ", installed demo", code: code, installed: true, projectActions: true })
            })
            return rows
        }
        // An installed demo has four buttons, more than one line of the card holds: every button
        // stays whole inside the card, and the card keeps its size for the grid.
        function test_footerFitsTheCard(data) {
            verify(Translations.use(data.code))
            var card = createTemporaryObject(cardComponent, stage, {
                installed: data.installed, projectActions: data.projectActions })
            card.LayoutMirroring.enabled = data.code === "ar"
            card.LayoutMirroring.childrenInherit = true
            waitForRendering(card)
            var problems = TextFit.problems(card)
            var buttons = ["installButton", "runButton", "openFolderButton", "uninstallButton", "copyAsProjectButton"]
            var textsEnd = 0
            ;["title", "version", "size"].forEach(function (name) {
                var text = findChild(card, name)
                if (text.visible)
                    textsEnd = Math.max(textsEnd, text.mapToItem(card, 0, text.height).y)
            })
            buttons.forEach(function (name) {
                var button = findChild(card, name)
                if (!button.visible)
                    return
                var place = button.mapToItem(card, 0, 0)
                if (place.y < textsEnd || place.y + button.height > card.height)
                    problems.push(name + " lies outside the card's footer")
            })
            verify(Translations.use("en"))
            compare(problems, [])
            compare(card.height, 412)
        }

        // A picture whose request failed is asked again when its card is shown again, the page
        // having been left: it does not stay blank for the rest of the session.
        function test_aFailedPictureIsAskedAgainWhenShownAgain() {
            var path = "/static/images/cliffs-card.png"
            Bro.Service.failNext(path)
            var failure = "Error transferring .*cliffs-card.png - server replied: Service Unavailable"
            ignoreWarning(new RegExp(failure))
            QmlWarnings.expect(failure)
            var page = createTemporaryObject(pageComponent, stage)
            page.card.cardImage = Bro.Service.url + path
            var picture = findChild(page.card, "cardImage")
            tryCompare(picture, "status", Image.Error, 10000)
            var asked = function () {
                return Bro.Service.requestedPaths().filter(function (requested) { return requested === path }).length
            }
            compare(asked(), 1)
            page.visible = false
            page.visible = true
            tryCompare(picture, "status", Image.Ready, 10000)
            compare(asked(), 2)
            compare(picture.sourceSize, Qt.size(336, 252))
        }
    }
}
