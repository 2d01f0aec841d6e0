import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/notifications/NotifyUtils.js" as NotifyUtils

Item {
    id: root
    width: 1280
    height: 800

    TestCase {
        name: "checkSdkVersionSupported"
        when: windowShown

        property int accepted: 0
        property int canceled: 0

        function init() {
            Bro.Browser.reset()
            accepted = 0
            canceled = 0
        }

        function check(version) {
            var test = this
            return NotifyUtils.checkSdkVersionSupported(version, root,
                                                        function () { ++test.accepted },
                                                        function () { ++test.canceled })
        }

        function test_check_data() {
            return [
                { tag: "supported, update offered", version: "2.22.0.2", hasUpdate: true,
                  blocked: false, asks: false, updateEnabled: false },
                { tag: "not supported, no update", version: "2.23.0", hasUpdate: false,
                  blocked: false, asks: false, updateEnabled: false },
                { tag: "not supported, update offered", version: "2.23.0", hasUpdate: true,
                  blocked: false, asks: true, updateEnabled: true },
                { tag: "not supported, update blocked", version: "2.23.0", hasUpdate: true,
                  blocked: true, asks: true, updateEnabled: false },
            ]
        }
        function test_check(data) {
            Bro.Browser.hasUpdate = data.hasUpdate
            Bro.Browser.isUpdateBlocked = data.blocked
            var popup = check(data.version)
            compare(popup !== null, data.asks)
            if (!data.asks) {
                compare(accepted, 1)
                compare(canceled, 0)
                return
            }
            tryCompare(popup, "opened", true)
            compare(accepted, 0)
            var update = findChild(popup.contentItem, "updateButton")
            compare(update.text, "UPDATE QUILLORY")
            compare(update.enabled, data.updateEnabled)
            compare(findChild(popup.contentItem, "continueButton").text, "CONTINUE")
            compare(findChild(popup.contentItem, "cancelButton").text, "CANCEL")
            // The button follows the page while the popup is open.
            Bro.Browser.isUpdateBlocked = !data.blocked
            compare(update.enabled, !data.updateEnabled)
            keyClick(Qt.Key_Escape)
            tryCompare(this, "canceled", 1)
            compare(accepted, 0)
        }

        function test_answer_data() {
            return [
                { tag: "continue", button: "continueButton", accepted: 1, canceled: 0, installs: 0 },
                { tag: "cancel", button: "cancelButton", accepted: 0, canceled: 1, installs: 0 },
                { tag: "update", button: "updateButton", accepted: 0, canceled: 1, installs: 1 },
            ]
        }
        function test_answer(data) {
            Bro.Browser.hasUpdate = true
            var popup = check("2.23.0")
            tryCompare(popup, "opened", true)
            mouseClick(findChild(popup.contentItem, data.button))
            tryVerify(function () { return accepted + canceled > 0 })
            wait(50)
            compare(accepted, data.accepted)
            compare(canceled, data.canceled)
            compare(Bro.Browser.installs, data.installs)
        }
    }
}
