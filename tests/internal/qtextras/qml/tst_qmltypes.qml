import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0
import com.brakmor.qtextras 1.0

TestCase {
    id: root
    name: "QmlTypes"

    property var messages: []
    property var banners: []
    property int bannerDismissals: 0
    property var headerRows: []
    property var headerDismissals: []

    MessageNotifyService.onShowMessage: messages.push({ level: level, title: title, message: message })
    BannerNotifyService.onShowNotification: banners.push({ level: level, message: message })
    BannerNotifyService.onDismissNotification: bannerDismissals += 1
    HeaderNotifyService.onShowNotification: headerRows.push({ title: title, message: message,
                                                             id: notification_id, icon: icon_path,
                                                             type: type })
    HeaderNotifyService.onDismissNotification: headerDismissals.push(notification_id)

    MessageCounter { id: counter }

    SearchProxyModel {
        id: search
        sourceModel: fixture.choices
    }

    Repeater {
        id: shown
        model: search
        delegate: Item {
            property string text: model.value
            property string key: model.key
        }
    }

    SignalSpy {
        id: filterSpy
        target: search
        signalName: "filterChanged"
    }

    FileDialogWrapper {
        id: dialog
        title: "Open project"
        nameFilters: ["Projects (*.project)"]
    }

    function init() {
        messages = []
        banners = []
        bannerDismissals = 0
        headerRows = []
        headerDismissals = []
        search.filter = ""
        filterSpy.clear()
    }

    function test_keyValueRoles() {
        compare(KeyValueModel.KeyRole, 257)
        compare(KeyValueModel.ValueRole, 258)
        var model = fixture.choices
        compare(model.data(model.index(1, 0), KeyValueModel.KeyRole), "sdk-a")
        compare(model.data(model.index(1, 0), KeyValueModel.ValueRole), "abd")
        // An enumeration key goes back to C++ as its own type.
        var modes = fixture.videoModes
        fixture.video = modes.data(modes.index(1, 0), KeyValueModel.KeyRole)
        compare(fixture.video, 2)
    }

    function test_searchProxyModel() {
        compare(shown.count, 3)
        search.filter = "ab"
        search.filter = "ab"
        compare(filterSpy.count, 1)
        compare(shown.count, 2)
        compare(shown.itemAt(0).text, "abd")
        compare(shown.itemAt(1).text, "xAbc")
        compare(shown.itemAt(1).key, "sdk-x")
        var match = search.getMatch(1)
        compare(match.x, 1)
        compare(match.y, 3)
        compare(search.getSourceRowByProxyRow(1), 0)
        compare(search.getSourceDataByProxyRow(0), "abd")
        compare(search.data(search.index(0, 0), KeyValueModel.KeyRole), "sdk-a")
        search.filter = ""
        compare(shown.count, 3)
        compare(shown.itemAt(0).text, "xAbc")
    }

    function test_messagesReachEveryHandler() {
        fixture.warn("SDK install error", "No space left")
        compare(messages.length, 1)
        compare(messages[0].level, 2)
        compare(messages[0].title, "SDK install error")
        compare(messages[0].message, "No space left")
        compare(counter.lastLevel, 2)

        var before = counter.count
        MessageNotifyService.showMessage(1, "From QML", "text")
        compare(messages.length, 2)
        compare(messages[1].level, 1)
        compare(counter.count, before + 1)
    }

    function test_banner() {
        fixture.showBanner(3, "Offline")
        compare(banners.length, 1)
        compare(banners[0].level, 3)
        compare(banners[0].message, "Offline")
        var before = fixture.bannerActions
        BannerNotifyService.invokeAction()
        compare(fixture.bannerActions, before + 1)
        fixture.dismissBanner()
        compare(bannerDismissals, 1)
        BannerNotifyService.invokeAction()
        compare(fixture.bannerActions, before + 1)
    }

    function test_header() {
        var id = fixture.notifyHeader("Update", "Version 2.2 is out")
        compare(headerRows.length, 1)
        compare(headerRows[0].id, id)
        compare(headerRows[0].title, "Update")
        compare(headerRows[0].icon, "qrc:/icons/update.svg")
        compare(headerRows[0].type, 0)
        HeaderNotifyService.invokeAction(id)
        compare(fixture.headerActions, [id])
        fixture.dismissHeader(id)
        compare(headerDismissals, [id])
        var next = fixture.notifyHeader("Update", "again")
        verify(next > id)
        fixture.dismissHeader(next)
    }

    function test_fileDialogWrapper() {
        compare(dialog.title, "Open project")
        compare(dialog.directory, "")
        compare(dialog.nameFilters, ["Projects (*.project)"])
        compare(dialog.selectDirectory, false)
        compare(dialog.showDirsOnly, true)
        dialog.selectDirectory = true
        compare(dialog.selectDirectory, true)
        verify(typeof dialog.openFileDialog === "function")
    }
}
