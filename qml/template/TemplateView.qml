import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import com.brakmor.browser 1.0 as Bro
import com.brakmor.theme 1.0 as Theme

// The templates page: a section of cards per category, the placeholder card while there is no
// template. Its popups and dialogs are made on demand and go when they close.
Item {
    id: page
    objectName: "templateView"

    // The dialog or popup the page opened last, while it is open.
    property T.Popup openedPopup: null
    // Set as the page goes: its popups go with it and are no longer its to destroy.
    property bool leaving: false

    // After a project was queued from a template, the projects page shows its task.
    signal showProjects()

    function openPopup(file, properties) {
        var component = Qt.createComponent(Qt.resolvedUrl(file))
        if (component.status !== Component.Ready) {
            console.warn("The dialog", file, "cannot be made:", component.errorString())
            return null
        }
        var popup = component.createObject(page, properties || {})
        if (popup === null)
            return null
        popup.closed.connect(function () {
            if (!page || page.leaving)
                return
            if (page.openedPopup === popup)
                page.openedPopup = null
            popup.destroy()
        })
        openedPopup = popup
        popup.open()
        return popup
    }

    function openVersionsMenu(card, templateRow) {
        var at = card.menuPosition(380)
        return openPopup("TemplateVersionsMenu.qml", { templateRow: templateRow, page: page, parent: card,
                                                       x: at.x, y: at.y, width: 380 })
    }
    function openInfo(templateRow) {
        return openPopup("TemplateInfoPopup.qml", { templateRow: templateRow, page: page })
    }
    function openInstallDialog(templateId) {
        return openPopup("TemplateInstallDialog.qml", { templateId: templateId })
    }
    function openUninstallDialog(templateId, templateTitle, version) {
        return openPopup("TemplateUninstallDialog.qml", { templateId: templateId, templateTitle: templateTitle,
                                                          version: version })
    }
    // The create dialog reports a queued project; whoever opened it may close too.
    function openCreateDialog(templateRow, onCreated) {
        var dialog = openPopup("TemplateCreateProjectDialog.qml", { templateRow: templateRow })
        if (dialog !== null)
            dialog.projectCreated.connect(function () {
                if (onCreated)
                    onCreated()
                page.showProjects()
            })
        return dialog
    }

    Component.onDestruction: leaving = true

    ListView {
        id: categories
        objectName: "templateCategories"
        anchors.fill: parent
        leftMargin: 64
        rightMargin: 32
        topMargin: 18
        bottomMargin: 32
        spacing: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Bro.Template.getCategoryModel()
        delegate: TemplateCategory {
            width: categories.width - categories.leftMargin - categories.rightMargin
            categoryName: model.name
            page: categories.parent
        }
        T.ScrollBar.vertical: T.ScrollBar {
            width: 8
            policy: categories.contentHeight > categories.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }
    }
    TemplateEmptyCard {
        anchors.left: parent.left
        anchors.leftMargin: 64
        y: 18
        visible: categories.count === 0
    }
}
