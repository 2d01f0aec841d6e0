import QtQuick 2.15
import QtTest 1.15
import com.brakmor.controls 1.0 as Ui

Item {
    id: stage
    width: 800
    height: 600

    Component {
        id: popupComponent
        Ui.Popup {
            title: "Remove project"
            Ui.Body2Text { text: "The folder stays on disk." }
        }
    }
    Component {
        id: formComponent
        Ui.Popup {
            id: form
            property int applied: 0
            property int cancelled: 0
            title: "Rename project"
            Ui.UTextField { objectName: "nameField"; width: parent.width }
            buttons: [
                Ui.UHButton { objectName: "cancelButton"; text: "CANCEL"; onClicked: ++form.cancelled },
                Ui.UHButton { objectName: "applyButton"; text: "APPLY"; onClicked: ++form.applied }
            ]
        }
    }

    Component {
        id: choiceComponent
        Ui.Popup {
            id: choice
            property int applied: 0
            title: "Add SDK"
            Ui.UComboBox {
                objectName: "editionBox"
                width: parent.width
                model: [{ key: "a", value: "Alpha" }, { key: "b", value: "Beta" }]
            }
            buttons: [
                Ui.UHButton { objectName: "applyButton"; text: "INSTALL"; onClicked: ++choice.applied }
            ]
        }
    }

    Component {
        id: questionComponent
        Ui.Popup {
            id: question
            property int confirmed: 0
            title: "Update"
            Ui.Body2Text { text: "A newer build is ready." }
            buttons: [
                Ui.UHButton { objectName: "laterButton"; text: "LATER"; onClicked: question.close() },
                Ui.UHButton { objectName: "installButton"; text: "INSTALL"; onClicked: ++question.confirmed }
            ]
        }
    }

    // As a message names a file and links to the documentation.
    Component {
        id: linkQuestionComponent
        Ui.Popup {
            id: linkQuestion
            property int confirmed: 0
            title: "Run failed"
            Ui.TextWordWrap {
                objectName: "paragraph"
                width: parent.width
                text: "Build the project. <a href=\"https://example.com/run\">Read more</a>"
            }
            buttons: [
                Ui.UHButton { objectName: "laterButton"; text: "LATER"; onClicked: linkQuestion.close() },
                Ui.UHButton { objectName: "installButton"; text: "OK"; onClicked: ++linkQuestion.confirmed }
            ]
        }
    }

    TextInput {
        id: behind
        y: 560
        width: 200
        height: 20
    }

    TestCase {
        name: "Popup"
        when: windowShown

        // A form disables its dialog once it has queued its request; a page behind may then take
        // focus without the dialog searching for a control of its own, which would never end.
        function test_aDisabledDialogLeavesFocusToThePage() {
            var popup = createTemporaryObject(formComponent, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            verify(findChild(popup.contentItem, "nameField").activeFocus)
            popup.contentItem.enabled = false
            behind.forceActiveFocus()
            verify(popup.opened)
            verify(behind.activeFocus)
        }

        function test_closes_data() {
            return [
                { tag: "escape", how: "escape" },
                { tag: "close button", how: "button" },
            ]
        }

        function test_closes(data) {
            var popup = createTemporaryObject(popupComponent, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            verify(popup.modal)
            compare(popup.contentItem.Accessible.name, "Remove project")
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(popup.contentItem, "closeButton"))
            tryCompare(popup, "opened", false)
        }

        function test_firstControlHasFocusAndReturnPressesTheDefault() {
            var popup = createTemporaryObject(formComponent, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            var field = findChild(popup.contentItem, "nameField")
            verify(field.activeFocus)
            keyClick(Qt.Key_Return)
            compare(popup.applied, 1)
            findChild(popup.contentItem, "cancelButton").forceActiveFocus()
            keyClick(Qt.Key_Enter)
            compare(popup.cancelled, 1)
            compare(popup.applied, 1)
        }

        // A combo box takes Return itself: with its list closed the dialog's default button
        // answers, with the list open Return picks the entry.
        function test_returnOnAComboBoxPressesTheDefault() {
            var popup = createTemporaryObject(choiceComponent, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            var box = findChild(popup.contentItem, "editionBox")
            verify(box.activeFocus)
            keyClick(Qt.Key_Return)
            compare(popup.applied, 1)
            keyClick(Qt.Key_Enter)
            compare(popup.applied, 2)

            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 1)
            compare(popup.applied, 2)
            verify(popup.opened)
        }

        function test_withoutFieldsTheDefaultButtonHasFocus_data() {
            return [
                { tag: "plain text", component: questionComponent },
                { tag: "a paragraph with a link", component: linkQuestionComponent },
            ]
        }
        // Without a control in the body, the default button has the focus, not the first one; a
        // paragraph, even with a link that Tab reaches, is no control and gets no focus frame.
        function test_withoutFieldsTheDefaultButtonHasFocus(data) {
            var popup = createTemporaryObject(data.component, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            verify(findChild(popup.contentItem, "installButton").activeFocus)
            var paragraph = findChild(popup.contentItem, "paragraph")
            verify(!paragraph || !paragraph.activeFocus)
            keyClick(Qt.Key_Return)
            compare(popup.confirmed, 1)
            verify(popup.opened)
        }

        function test_clickOutsideKeepsItOpen() {
            var popup = createTemporaryObject(popupComponent, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            mouseClick(stage, 5, 5)
            verify(popup.opened)
        }
    }
}
