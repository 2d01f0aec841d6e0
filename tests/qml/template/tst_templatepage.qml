import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.project 1.0 as Pr
import "qrc:/qml/template"
import "qrc:/qml/sdk/SdkUtils.js" as SdkUtils
import "../fit/TextFit.js" as TextFit
import "../fit/Placement.js" as Placement
import "../fit"

// The templates page over the real presenter: the cards and their placeholder, the version menu,
// the information popup, the download dialog and the create dialog with its SDK drop-down.
Item {
    id: root
    width: 1400
    height: 1000
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    MirroredWindow {
        item: root
        enabled: root.LayoutMirroring.enabled
    }

    property string pickedFolder

    Component {
        id: pageComponent
        TemplateView { anchors.fill: parent }
    }
    // A page that the test moves down, its first row of cards to the window's bottom edge.
    Component {
        id: lowPageComponent
        TemplateView { width: root.width; height: root.height }
    }
    // Stands in for the desktop's folder chooser: picks `pickedFolder`.
    Component {
        id: fakeChooser
        QtObject {
            property string title
            property string directory
            property bool selectDirectory
            property var nameFilters
            signal fileSelected(string filepath)
            function openFileDialog() { fileSelected(root.pickedFolder) }
        }
    }

    TestCase {
        id: testCase
        name: "TemplatePage"
        when: windowShown

        // First Person: two versions on the first page of five, listed oldest first; Vehicle Sim.
        function fetchCatalogue() {
            verify(Bro.Driver.fetchCatalogue([
                { name: "first-person", category: "Games", title: "First Person", versionsCount: 5,
                  description: "Walk <b>around</b>",
                  versions: [{ version: "1.0.0_3", dependency: ["2.20.0"], size: 1024 },
                             { version: "1.0.0_12", dependency: ["2.21.0"], size: 4096,
                               features: "Player controller", api: ["csdnc", "cppcmake"] }] },
                { name: "vehicle-sim", category: "Simulation", title: "Vehicle Sim",
                  versions: [{ version: "1.0.0_1", dependency: ["2.21.0"] }] }]))
        }
        function versionId(name, version) {
            return "template_" + name + version + "linux"
        }
        function setLanguage(code) {
            verify(Translations.use(code))
            root.LayoutMirroring.enabled = code === "ar"
        }
        function languages() {
            return [{ tag: "en", code: "en" }, { tag: "ar", code: "ar" }]
        }
        function makePage() {
            var page = createTemporaryObject(pageComponent, root)
            verify(page)
            return page
        }
        function card(page, name) {
            var found = null
            tryVerify(function () { found = findChild(page, "templateCard_" + name); return found !== null })
            return found
        }
        function openMenu(page, name) {
            var templateCard = card(page, name)
            mouseClick(findChild(templateCard, "versionsMenuButton"))
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            return page.openedPopup
        }
        function versionRows(menu) {
            var list = findChild(menu.contentItem, "versionList")
            var rows = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                rows.push(list.currentItem)
            }
            list.currentIndex = 0
            return rows
        }
        function versionTexts(menu) {
            return versionRows(menu).map(function (row) { return findChild(row, "versionText").text })
        }
        function child(popup, name) {
            var found = findChild(popup.contentItem, name)
            verify(found, name)
            return found
        }

        function init() {
            Bro.Driver.reset()
            Bro.Project.reset()
            Bro.Settings.reset()
        }
        function cleanup() {
            root.width = 1400
            root.height = 1000
            setLanguage("en")
        }

        function test_placeholderAddsATemplateFromTheLocalDrive_data() { return languages() }
        function test_placeholderAddsATemplateFromTheLocalDrive(data) {
            setLanguage(data.code)
            var page = makePage()
            var placeholder = findChild(page, "noTemplatesCard")
            verify(placeholder.visible)
            placeholder.chooser = fakeChooser
            root.pickedFolder = Bro.Driver.writeTemplateFolder("mine", "1.0.0_1", "2.21.0")
            verify(root.pickedFolder !== "")
            mouseClick(findChild(placeholder, "addTemplateButton"))
            card(page, "mine")
            tryVerify(function () { return !placeholder.visible })
            // Only the placeholder offers it.
            compare(findChild(card(page, "mine"), "addTemplateButton"), null)
        }

        function test_cardsBySectionWithTheirSdkVersions_data() { return languages() }
        function test_cardsBySectionWithTheirSdkVersions(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var page = makePage()
            verify(!findChild(page, "noTemplatesCard").visible)
            var fp = card(page, "first-person")
            verify(findChild(page, "templateCategory_Games") !== null)
            verify(findChild(page, "templateCategory_Simulation") !== null)
            compare(findChild(fp, "templateTitle").text, "First Person")
            // The first card starts the grid: on the left, or on the right in Arabic.
            var cardCenter = fp.mapToItem(page, fp.width / 2, 0).x
            verify(data.code === "ar" ? cardCenter > page.width / 2 : cardCenter < page.width / 2,
                   "card centred at " + cardCenter + " of " + page.width)
            compare(findChild(fp, "sdkVersions").text,
                    qsTranslate("TemplateCard", "SDK version: %1").arg("2.20.0, 2.21.0"))
            // A further page with a version for another SDK grows the line.
            Bro.Template.loadMoreVersions("first-person")
            verify(Bro.Driver.replyVersions("first-person", [{ version: "1.0.0_1", dependency: ["2.18.1"] }]))
            tryVerify(function () { return findChild(fp, "sdkVersions").text.indexOf("2.18.1") >= 0 })
        }

        function test_versionMenu_data() { return languages() }
        function test_versionMenu(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var installed = Bro.Driver.installTemplate("first-person", "1.0.0_3", "2.20.0")
            compare(installed, versionId("first-person", "1.0.0_3"))
            var page = makePage()
            var menu = openMenu(page, "first-person")
            // 1.0.0_12 above 1.0.0_3: the build number counts as a number.
            compare(versionTexts(menu), ["1.0.0_12", "1.0.0_3"])
            // The rows outlive a collection of the engine's garbage.
            gc()
            wait(0)
            compare(versionTexts(menu), ["1.0.0_12", "1.0.0_3"])
            var rows = versionRows(menu)
            compare(findChild(rows[0], "installedMark").opacity, 0)
            compare(findChild(rows[1], "installedMark").opacity, 1)
            // A version not installed claims no installed size: what its download moves, named so.
            compare(findChild(rows[0], "sizeText").text,
                    qsTranslate("VersionSizeText", "%1 download").arg("4.0 Kb"))
            var installedSize = new RegExp("^" + qsTranslate("VersionSizeText", "%1 installed")
                                                   .replace("%1", "[0-9.]+ \\S+") + "$")
            verify(installedSize.test(findChild(rows[1], "sizeText").text), findChild(rows[1], "sizeText").text)
            compare(findChild(rows[0], "versionAction").text, qsTranslate("TemplateVersionsMenu", "Download"))
            var remove = findChild(rows[1], "versionAction")
            compare(remove.text, qsTranslate("TemplateVersionsMenu", "Delete"))
            verify(remove.enabled)
            // In use by a queued creation: not deletable.
            Bro.Driver.addUser(installed)
            tryVerify(function () { return !remove.enabled })
            compare(remove.opacity, 0.4)
            Bro.Driver.removeUser(installed)
            tryVerify(function () { return remove.enabled })
            compare(remove.opacity, 1)
        }

        function test_downloadSizeUnknown() {
            verify(Bro.Driver.fetchCatalogue([{ name: "vehicle-sim", category: "Simulation", title: "Vehicle Sim",
                                                versions: [{ version: "1.0.0_1", dependency: ["2.21.0"], size: 0 }] }]))
            var row = versionRows(openMenu(makePage(), "vehicle-sim"))[0]
            compare(findChild(row, "sizeText").text, "Download size unknown")
        }

        // Delete asks first, from the version manager and from the template's info; only the
        // dialog's DELETE removes the version.
        function test_deleteAsksFirst_data() {
            return [{ tag: "en cancel", code: "en", confirm: false }, { tag: "en delete", code: "en", confirm: true },
                    { tag: "de delete", code: "de", confirm: true }, { tag: "ar delete", code: "ar", confirm: true },
                    { tag: "info, en cancel", code: "en", confirm: false, fromInfo: true },
                    { tag: "info, ar delete", code: "ar", confirm: true, fromInfo: true }]
        }
        function test_deleteAsksFirst(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var installed = Bro.Driver.installTemplate("first-person", "1.0.0_3", "2.20.0")
            var page = makePage()
            if (data.fromInfo) {
                var info = page.openInfo(card(page, "first-person").snapshot())
                tryCompare(info, "opened", true)
                var versionRow = null
                tryVerify(function () { versionRow = findChild(info.contentItem, "versionRow_1.0.0_3"); return versionRow !== null })
                mouseClick(versionRow)
                tryVerify(function () { return info.selectedInstalled })
                var uninstall = findChild(info, "uninstallButton")
                var create = findChild(info, "createProjectButton")
                // The button row lays out again after the swap of DOWNLOAD for UNINSTALL.
                tryVerify(function () { return uninstall.x + uninstall.width <= create.x || create.x + create.width <= uninstall.x })
                mouseClick(uninstall)
            } else {
                var menu = openMenu(page, "first-person")
                mouseClick(findChild(versionRows(menu)[1], "versionAction"))
            }
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.objectName === "templateUninstallDialog" })
            var dialog = page.openedPopup
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "uninstallText").text,
                    qsTranslate("TemplateUninstallDialog", "Version %1 of the template \"%2\" will be deleted from this computer.")
                    .arg("1.0.0_3").arg("First Person"))
            verify(Bro.Template.isTemplateInstalled(installed))
            var cancel = findChild(dialog, "cancelButton")
            var remove = findChild(dialog, "deleteButton")
            // Both buttons whole and inside the dialog, the longest texts too.
            ;[cancel, remove].forEach(function (button) {
                var left = button.mapToItem(dialog.contentItem, 0, 0).x
                verify(left >= -dialog.leftPadding && left + button.width <= dialog.width, button.text)
                verify(button.implicitWidth <= button.width, button.text)
            })
            mouseClick(data.confirm ? remove : cancel)
            tryCompare(dialog, "opened", false)
            if (data.confirm)
                tryVerify(function () { return !Bro.Template.isTemplateInstalled(installed) })
            else
                verify(Bro.Template.isTemplateInstalled(installed))
            // The info stays open and offers what now fits the version.
            if (data.fromInfo) {
                verify(info.opened)
                tryCompare(findChild(info, "downloadButton"), "visible", data.confirm)
            }
        }

        // The labelled sizes, longest in German, keep clear of the row's button.
        function test_versionSizesKeepClearOfTheButton_data() {
            return [{ tag: "de", code: "de" }, { tag: "fr", code: "fr" }, { tag: "ar", code: "ar" }]
        }
        function test_versionSizesKeepClearOfTheButton(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var menu = openMenu(makePage(), "first-person")
            var row = versionRows(menu)[0]
            var size = findChild(row, "sizeText")
            var button = findChild(row, "versionAction")
            var sizeLeft = size.mapToItem(row, 0, 0).x
            var buttonLeft = button.mapToItem(row, 0, 0).x
            verify(sizeLeft + size.width <= buttonLeft || buttonLeft + button.width <= sizeLeft,
                   size.text + " reaches the button")
            verify(size.mapToItem(row, 0, size.height).y <= row.height)
        }

        // A card near the window's bottom edge opens its menu inside the window, "More..." and the
        // versions it adds within reach.
        function test_versionMenuStaysInsideTheWindow() {
            fetchCatalogue()
            var page = createTemporaryObject(lowPageComponent, root)
            verify(page)
            // The menu button moved down to 20 pixels above the window's bottom edge.
            var button = findChild(card(page, "first-person"), "versionsMenuButton")
            page.y += root.height - 20 - button.mapToItem(null, 0, button.height).y
            var menu = openMenu(page, "first-person")
            var more = child(menu, "moreVersionsButton")
            mouseClick(more)
            verify(Bro.Driver.replyVersions("first-person", [{ version: "1.0.0_2", dependency: ["2.20.0"] },
                                                             { version: "1.0.0_1", dependency: ["2.20.0"] }]))
            tryVerify(function () { return more.visible && versionTexts(menu).length === 4 })
            var bottom = menu.contentItem.mapToItem(null, 0, menu.contentItem.height).y
            verify(bottom <= root.height, "menu ends at " + bottom + " of " + root.height)
            verify(more.mapToItem(null, 0, more.height).y <= root.height)
        }

        function test_versionMenuPagesUntilNothingIsLeft_data() {
            return [{ tag: "last page with versions", last: [{ version: "1.0.0_1", dependency: ["2.19.0"] },
                                                             { version: "1.0.0_0", dependency: ["2.19.0"] }] },
                    { tag: "empty last page", last: [] }]
        }
        function test_versionMenuPagesUntilNothingIsLeft(data) {
            fetchCatalogue()
            var page = makePage()
            var menu = openMenu(page, "first-person")
            var more = child(menu, "moreVersionsButton")
            var spinner = child(menu, "versionsSpinner")
            verify(more.visible)
            verify(!spinner.visible)
            // Another template's paging is not this menu's.
            Bro.Template.loadMoreVersions("vehicle-sim")
            verify(more.visible)
            verify(!spinner.visible)
            verify(Bro.Driver.replyVersions("vehicle-sim", []))
            mouseClick(more)
            tryVerify(function () { return spinner.visible && !more.visible })
            verify(Bro.Driver.replyVersions("first-person", [{ version: "1.0.0_2", dependency: ["2.20.0"] }]))
            tryVerify(function () { return more.visible && !spinner.visible })
            compare(versionTexts(menu), ["1.0.0_12", "1.0.0_3", "1.0.0_2"])
            mouseClick(more)
            verify(Bro.Driver.replyVersions("first-person", data.last))
            tryVerify(function () { return !more.visible && !spinner.visible })
        }

        function test_versionShippedWithTheSdkCannotBeDeleted() {
            Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var menu = openMenu(page, "empty_cpp")
            var rows = versionRows(menu)
            compare(rows.length, 1)
            verify(!findChild(rows[0], "versionAction").visible)
        }

        function test_downloadDialog_data() {
            return [{ tag: "blank path", path: "   ", version: "1.0.0_12", downloads: 0 },
                    { tag: "chosen path", path: "chosen", version: "1.0.0_12", downloads: 1 },
                    { tag: "chosen path under Arabic", path: "chosen-ar", version: "1.0.0_3", downloads: 1, code: "ar" }]
        }
        function test_downloadDialog(data) {
            setLanguage(data.code || "en")
            fetchCatalogue()
            var page = makePage()
            var id = versionId("first-person", data.version)
            var dialog = page.openInstallDialog(id)
            tryCompare(dialog, "opened", true)
            var selector = child(dialog, "installPathSelector")
            compare(selector.text, "/home/user/templates")
            var path = data.downloads > 0 ? Bro.Driver.path(data.path) : data.path
            selector.text = path
            mouseClick(findChild(dialog.contentItem.parent, "downloadButton"))
            compare(Bro.Settings.stored, data.downloads > 0 ? [path] : [])
            if (data.downloads === 0) {
                verify(dialog.opened)
                verify(selector.error)
                compare(Bro.Driver.templateDownloads(), [])
                dialog.close()
            } else {
                tryCompare(dialog, "opened", false)
                tryVerify(function () { return Bro.Driver.templateDownloads().length === 1 })
                verify(Bro.Driver.templateDownloads()[0].indexOf(id) === 0)
            }
        }

        function test_infoPopup_data() { return languages() }
        function test_infoPopup(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var page = makePage()
            mouseClick(findChild(card(page, "first-person"), "thumbnail"))
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            var popup = page.openedPopup
            compare(popup.objectName, "templateInfoPopup")
            // The version stands first in reading order: on the left, or on the right in Arabic.
            var row = child(popup, "versionRow_1.0.0_12")
            var versionX = findChild(row, "versionText").mapToItem(row, 0, 0).x
            var dependenciesX = findChild(row, "dependencies").mapToItem(row, 0, 0).x
            verify(data.code === "ar" ? versionX > dependenciesX : versionX < dependenciesX,
                   "version at " + versionX + ", SDK versions at " + dependenciesX)
            // Its sizes are named as in the version menu: a version not installed by its download.
            compare(findChild(row, "sizeText").text, qsTranslate("VersionSizeText", "%1 download").arg("4.0 Kb"))
            compare(child(popup, "templateDescription").text, "Walk <b>around</b>")
            compare(child(popup, "templateDescription").textFormat, Text.PlainText)
            // The newest version is chosen at first; it is not installed.
            compare(SdkUtils.text(popup.selectedId), versionId("first-person", "1.0.0_12"))
            verify(popup.selectedId !== undefined)
            verify(!popup.selectedInstalled)
            // CREATE PROJECT closes the popup once a project was queued.
            Bro.Driver.installSdk("tessel-221", "2.21.0")
            var buttons = findChild(popup, "createProjectButton")
            verify(buttons)
            buttons.clicked()
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.objectName === "templateCreateProjectDialog" })
            var dialog = page.openedPopup
            tryVerify(function () { return dialog.canAccept })
            dialog.accept()
            compare(Bro.Project.created.length, 1)
            tryCompare(popup, "opened", false)
        }

        function test_infoPopupRowsStayWholeInTheTable_data() {
            var rows = []
            ;["en", "de", "ar"].forEach(function (code) {
                rows.push({ tag: code + " 1335x834", code: code, width: 1335, height: 834 })
                rows.push({ tag: code + " 1068x667", code: code, width: 1068, height: 667 })
            })
            return rows
        }
        // The chosen row's frame and its Show Info button are drawn whole: the table's edges cut
        // neither, and the popup stays inside the window.
        function test_infoPopupRowsStayWholeInTheTable(data) {
            setLanguage(data.code)
            root.width = data.width
            root.height = data.height
            fetchCatalogue()
            var page = makePage()
            card(page, "first-person").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            var popup = page.openedPopup
            var popupAt = popup.contentItem.mapToItem(root, 0, 0)
            verify(popupAt.x >= 0 && popupAt.x + popup.contentItem.width <= root.width, data.tag + " popup at " + popupAt.x)
            var table = child(popup, "versionsTable")
            table.forceActiveFocus()
            var row = child(popup, "versionRow_1.0.0_12")
            tryVerify(function () { return row.ListView.isCurrentItem })
            ;[findChild(row, "rowFocusRing"), findChild(row, "featuresButton")].forEach(function (item) {
                verify(item && item.visible, data.tag)
                var at = item.mapToItem(table, 0, 0)
                verify(at.x >= 0 && at.x + item.width <= table.width && at.y >= 0 && at.y + item.height <= table.height,
                       data.tag + " " + item.objectName + " at " + at.x + "," + at.y + " size " + item.width + "x" + item.height
                       + " in " + table.width + "x" + table.height)
            })
            popup.close()
        }

        function test_infoPopupOfADefaultTemplate() {
            Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var popup = page.openInfo(card(page, "empty_cpp").snapshot())
            tryCompare(popup, "opened", true)
            tryVerify(function () { return popup.selectedInstalled })
            var uninstall = findChild(popup, "uninstallButton")
            verify(uninstall.visible)
            verify(!uninstall.enabled)
        }

        // An empty template ships with its SDK: no path to install it to, nothing to download.
        function test_createFromAnEmptyTemplate_data() { return languages() }
        function test_createFromAnEmptyTemplate(data) {
            setLanguage(data.code)
            var sdkId = Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "empty_cpp").snapshot())
            tryCompare(dialog, "opened", true)
            tryCompare(dialog, "sdkId", sdkId)
            verify(dialog.empty)
            verify(!child(dialog, "templatePathField").visible)
            verify(!child(dialog, "templateDownloadNote").visible)
            verify(!child(dialog, "sdkDownloadNote").visible)
            tryVerify(function () { return dialog.canAccept })
            var created = 0
            page.showProjects.connect(function () { ++created })
            mouseClick(findChild(dialog, "acceptButton"))
            compare(Bro.Project.created.length, 1)
            var config = Bro.Project.created[0]
            compare(config.name, "empty_cpp")
            compare(config.templateInstallationPath, "")
            compare(config.appTemplates.length, 1)
            compare(Bro.Settings.stored, [])
            compare(created, 1)
            tryCompare(dialog, "opened", false)
        }

        // Neither the SDK nor the template version is installed: both are named with their sizes.
        function test_createNamesWhatWillBeDownloaded_data() { return languages() }
        function test_createNamesWhatWillBeDownloaded(data) {
            setLanguage(data.code)
            fetchCatalogue()
            // Under the id that its installation gets.
            verify(Bro.Driver.fetchSdks([{ id: "tessel-221-2.21.0", version: "2.21.0" }]))
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "first-person").snapshot())
            tryCompare(dialog, "opened", true)
            tryCompare(dialog, "sdkId", "tessel-221-2.21.0")
            compare(dialog.templateId, versionId("first-person", "1.0.0_12"))
            verify(child(dialog, "templatePathField").visible)
            compare(child(dialog, "templatePathField").text, "/home/user/templates")
            var note = child(dialog, "templateDownloadNote")
            verify(note.visible)
            compare(note.text, qsTranslate("TemplateCreateProjectDialog",
                                           "%1 %2 (%3 download) will be downloaded to the <b>Template Installation Path</b>.")
                    .arg("First Person").arg("1.0.0_12").arg("4.0 Kb"))
            var sdkNote = child(dialog, "sdkDownloadNote")
            verify(sdkNote.visible)
            // Around the SDK's name as the box shows it.
            var around = qsTranslate("TemplateCreateProjectDialog",
                                     "%1 (%2 download) will be downloaded to the <b>Storage</b> path.")
                    .arg("@").arg("1.0 Mb").split("@")
            verify(sdkNote.text.indexOf(around[0]) === 0, sdkNote.text)
            verify(sdkNote.text.endsWith(around[1]), sdkNote.text)
            // Installed while the form is open, with no template of its own: the note goes, the
            // choice stays.
            compare(Bro.Driver.installSdk("tessel-221", "2.21.0"), "tessel-221-2.21.0")
            tryVerify(function () { return !sdkNote.visible })
            compare(dialog.sdkId, "tessel-221-2.21.0")
            // Cs_Dnc first among the offered APIs.
            compare(dialog.appApi, Pr.Enum.AppApi.Cs_Dnc)
            verify(child(dialog, "apiBox").visible)
            tryVerify(function () { return dialog.canAccept })
            child(dialog, "templatePathField").text = " /data/t "
            dialog.accept()
            compare(Bro.Project.created.length, 1)
            compare(Bro.Project.created[0].templateInstallationPath, "/data/t")
            compare(Bro.Settings.stored, ["/data/t"])
        }

        function test_advancedSettingsKeepTheButtonsInTheWindow_data() {
            var rows = []
            ;["en", "de", "ar"].forEach(function (code) {
                rows.push({ tag: code + ", from the catalogue", code: code, template: "first-person" })
                rows.push({ tag: code + ", shipped with the SDK", code: code, template: "empty_cpp" })
            })
            return rows
        }
        // Everything the dialog can show, opened in the default window and then in every height
        // from the smallest the application allows to a large screen: the form scrolls inside the
        // dialog's frame, its scroll bar runs beside it from its top, and the buttons stay inside
        // the window.
        function test_advancedSettingsKeepTheButtonsInTheWindow(data) {
            setLanguage(data.code)
            root.width = 1335
            root.height = 834
            var sdk = "tessel-221"
            if (data.template === "empty_cpp") {
                sdk = Bro.Driver.installSdk(sdk, "2.21.0", ["empty_cpp"])
                verify(sdk !== "")
            } else {
                fetchCatalogue()
                verify(Bro.Driver.fetchSdks([{ id: sdk, version: "2.21.0" }]))
            }
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, data.template).snapshot())
            tryCompare(dialog, "opened", true)
            tryCompare(dialog, "sdkId", sdk)
            dialog.availableFeatures = Pr.Enum.Feature.ComponentSystem | Pr.Enum.Feature.BuildTool
                    | Pr.Enum.Feature.RuntimesGenerator | Pr.Enum.Feature.FerrowDistributed
                    | Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.EnginePlugin | Pr.Enum.Feature.AiDocs
            mouseClick(child(dialog, "advancedSettings"))
            verify(child(dialog, "featuresSection").visible)
            child(dialog, "editorPluginBlock").checked = true
            child(dialog, "enginePluginBlock").checked = true
            var scroll = child(dialog, "formScroll")
            var last = child(dialog, "pluginsButton")
            // First where it was opened, then height by height, and in the smallest window.
            ;[[1335, 834], [1335, 667], [1335, 834], [1335, 1000], [1335, 1440], [1068, 667]].forEach(function (size) {
                root.width = size[0]
                root.height = size[1]
                var at = size[0] + "x" + size[1] + ": "
                waitForRendering(dialog.contentItem)
                compare(dialog.parent.height, size[1])
                verify(dialog.y >= 0 && dialog.y + dialog.height <= dialog.parent.height, at + "the dialog")
                var lowest = 0
                ;["acceptButton", "cancelButton"].forEach(function (name) {
                    var button = child(dialog, name)
                    var place = button.mapToItem(dialog.parent, 0, 0)
                    verify(place.x >= 0 && place.x + button.width <= dialog.parent.width, at + name + " across")
                    verify(place.y >= 0 && place.y + button.height <= dialog.parent.height, at + name + " down")
                    verify(place.y + button.height <= dialog.y + dialog.height, at + name + " in the frame")
                    lowest = place.y
                })
                // The form's view ends above the buttons, inside the frame.
                var view = scroll.mapToItem(dialog.parent, 0, 0)
                verify(view.y >= dialog.y && view.y + scroll.height <= lowest, at + "the form's view")
                var bar = child(dialog, "formScrollBar")
                if (scroll.contentHeight > scroll.height) {
                    verify(bar.visible, at + "the scroll bar")
                    var barAt = bar.mapToItem(dialog.parent, 0, 0)
                    compare(Math.round(barAt.y), Math.round(view.y), at + "the scroll bar's top")
                    compare(Math.round(bar.height), Math.round(scroll.height), at + "the scroll bar's length")
                    // The wheel brings the last of the form into view.
                    scroll.contentY = 0
                    for (var i = 0; i < 40 && !scroll.atYEnd; ++i)
                        mouseWheel(scroll, scroll.width / 2, scroll.height / 2, 0, -120)
                    tryVerify(function () { return scroll.atYEnd }, 5000, at + "the wheel reaches the end")
                } else {
                    verify(!bar.visible, at + "a scroll bar for a form that fits")
                }
                var shown = last.mapToItem(scroll, 0, 0)
                verify(shown.y >= 0 && shown.y + last.height <= scroll.height, at + "the last button of the form")
            })
        }

        function test_refusedRequestKeepsTheDialogOpen() {
            Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            Bro.Project.refusal = "You already have project Game in this location"
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "empty_cpp").snapshot())
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canAccept })
            dialog.accept()
            compare(Bro.Project.validated.length, 1)
            compare(Bro.Project.created, [])
            verify(dialog.opened)
            compare(child(dialog, "warningArea").text, "You already have project Game in this location")
        }

        function test_sdkDropDownSkipsSeparatorsAndGrowsWithMore() {
            fetchCatalogue()
            var installed = Bro.Driver.installSdk("tessel-221", "2.21.0")
            verify(Bro.Driver.fetchSdks([{ id: "tessel-220", version: "2.20.0" }, { id: "tessel-181", version: "2.18.1" }]))
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "first-person").snapshot())
            tryCompare(dialog, "opened", true)
            var box = child(dialog, "sdkBox")
            tryCompare(dialog, "sdkId", installed)
            // Installed, separator, the others, separator, More.
            compare(box.count, 5)
            verify(box.flagsAt(1).skip)
            verify(box.flagsAt(4).isMore)
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.currentIndex, 2)
            keyClick(Qt.Key_Up)
            compare(box.currentIndex, 0)
            compare(dialog.sdkId, installed)
            // More brings a version for 2.18.1.
            box.loadMore()
            verify(Bro.Driver.replyVersions("first-person", [{ version: "1.0.0_1", dependency: ["2.18.1"] }]))
            tryVerify(function () { return box.indexOfId("tessel-181") >= 0 })
            compare(dialog.sdkId, installed)
        }

        // The open SDK list, scrolled down, keeps its place when its rows are sorted again (as when
        // an SDK becomes installed), and the chosen SDK stays chosen on its new row.
        function test_openSdkListKeepsItsPlaceWhenSorted_data() { return languages() }
        function test_openSdkListKeepsItsPlaceWhenSorted(data) {
            setLanguage(data.code)
            root.width = 1335
            root.height = 834
            var versions = []
            var offered = []
            for (var minor = 10; minor <= 21; ++minor) {
                versions.push({ version: "1.0.0_" + minor, dependency: ["2." + minor + ".0"] })
                if (minor < 19)
                    offered.push({ id: "tessel-2" + minor, version: "2." + minor + ".0" })
            }
            verify(Bro.Driver.fetchCatalogue([{ name: "many", title: "Many", versions: versions }]))
            ;[19, 20, 21].forEach(function (minor) {
                verify(Bro.Driver.installSdk("tessel-2" + minor, "2." + minor + ".0") !== "")
            })
            verify(Bro.Driver.fetchSdks(offered))
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "many").snapshot())
            tryCompare(dialog, "opened", true)
            var box = child(dialog, "sdkBox")
            // Three installed, a separator, nine others, a separator and the More row.
            tryCompare(box, "count", 15)
            box.choose(box.indexOfId("tessel-214"))
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            verify(list.contentHeight > list.height + 160)
            list.contentY = 160
            var topRow = list.indexAt(1, list.contentY + 1)
            verify(topRow > 0)

            Bro.Driver.sort(box.model.sourceModel.sourceModel, Qt.AscendingOrder)

            // The same row stands at the top, moved at most by the separator that changed place.
            compare(SdkUtils.text(box.valueAt(0)), "tessel-210")
            verify(box.popup.opened)
            compare(list.indexAt(1, list.contentY + 1), topRow)
            verify(Math.abs(list.contentY - 160) < 40, list.contentY)
            tryVerify(function () { return SdkUtils.text(box.valueAt(box.currentIndex)) === "tessel-214" })
            compare(dialog.sdkId, "tessel-214")
            compare(list.indexAt(1, list.contentY + 1), topRow)
        }

        // A version whose APIs are the row's: the preferred one chosen, a single one not offered as a
        // choice, none for this system said so with CREATE NEW PROJECT disabled.
        function test_apiChoice_data() {
            return [{ tag: "C# on .NET first", api: ["cmakecpp", "csdnc"], expected: Pr.Enum.AppApi.Cs_Dnc, shown: true },
                    { tag: "CMake alone", api: ["cmakecpp"], expected: Pr.Enum.AppApi.Cpp_CMake, shown: false },
                    { tag: "none for this system", api: ["vs2015cpp"], expected: undefined, shown: false },
                    { tag: "under Arabic", api: ["cmakecpp", "csdnc"], expected: Pr.Enum.AppApi.Cs_Dnc, shown: true,
                      code: "ar" }]
        }
        function test_apiChoice(data) {
            setLanguage(data.code || "en")
            verify(Bro.Driver.fetchCatalogue([{ name: "fp", title: "FP", versions: [{ version: "1.0.0_1", api: data.api }] }]))
            verify(Bro.Driver.fetchSdks([{ id: "tessel-221", version: "2.21.0" }]))
            var sdkId = "tessel-221"
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "fp").snapshot())
            tryCompare(dialog, "opened", true)
            tryCompare(dialog, "sdkId", sdkId)
            tryCompare(dialog, "appApi", data.expected)
            compare(child(dialog, "apiBox").visible, data.shown)
            var note = child(dialog, "noApiNote")
            compare(note.visible, data.expected === undefined)
            if (data.expected === undefined) {
                compare(note.text, qsTranslate("TemplateCreateProjectDialog",
                                               "This template version offers no API for this system."))
                verify(!dialog.canAccept)
            } else {
                tryVerify(function () { return dialog.canAccept })
            }
        }

        // The plugin fields of a request: both needed, not the same plugin twice in any case.
        function test_pluginFields_data() {
            return [{ tag: "empty name", editor: ["", "Vendor"], engine: null, error: "Plugin name should be a valid identifier" },
                    { tag: "same plugin in other case", editor: ["Tool", "Acme"], engine: ["TOOL", "acme"],
                      error: "Your Engine and Editor plugins cannot have the same name" },
                    { tag: "same plugin under Arabic", editor: ["Tool", "Acme"], engine: ["TOOL", "acme"],
                      error: "Your Engine and Editor plugins cannot have the same name", code: "ar" },
                    { tag: "two plugins", editor: ["Tool", "Acme"], engine: ["Runtime", "Acme"], error: "" }]
        }
        function test_pluginFields(data) {
            setLanguage(data.code || "en")
            var sdkId = Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "empty_cpp").snapshot())
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canAccept })
            dialog.availableFeatures = Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.EnginePlugin
            var editor = child(dialog, "editorPluginBlock")
            var engine = child(dialog, "enginePluginBlock")
            editor.checked = true
            editor.pluginName = data.editor[0]
            editor.pluginVendor = data.editor[1]
            engine.checked = data.engine !== null
            if (data.engine) {
                engine.pluginName = data.engine[0]
                engine.pluginVendor = data.engine[1]
            }
            dialog.accept()
            if (data.error === "") {
                compare(editor.nameError, "")
                compare(Bro.Project.created.length, 1)
                var config = Bro.Project.created[0]
                verify(config.editorPlugin)
                compare(config.editorPluginName, "Tool")
                verify(config.enginePlugin)
                compare(config.enginePluginName, "Runtime")
                return
            }
            // The request stops before the presenter is asked.
            compare(Bro.Project.validated, [])
            verify(dialog.opened)
            var expected = data.error === "Your Engine and Editor plugins cannot have the same name"
                    ? qsTranslate("Utils", data.error) : qsTranslate("TemplateCreateProjectDialog", data.error)
            compare(editor.nameError, expected)
            if (data.engine)
                compare(engine.nameError, expected)
        }

        // Return on a card opens its information, the Menu key its version menu; Escape closes both.
        function test_keyboard_data() { return languages() }
        function test_keyboard(data) {
            setLanguage(data.code)
            fetchCatalogue()
            var page = makePage()
            var fp = card(page, "first-person")
            fp.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            compare(page.openedPopup.objectName, "templateVersionsMenu")
            keyClick(Qt.Key_Escape)
            tryCompare(page, "openedPopup", null)
            fp.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            compare(page.openedPopup.objectName, "templateInfoPopup")
            keyClick(Qt.Key_Escape)
            tryCompare(page, "openedPopup", null)
        }

        // A catalogue's texts are shown as they are, never as markup.
        function test_titlesArePlainText() {
            verify(Bro.Driver.fetchCatalogue([{ name: "fp", title: "<b>Bold</b>", category: "<i>Games</i>",
                                                versions: [{ version: "1.0.0_1", features: "<u>Run</u>" }] }]))
            var page = makePage()
            var fp = card(page, "fp")
            compare(findChild(fp, "templateTitle").textFormat, Text.PlainText)
            compare(findChild(fp, "templateTitle").text, "<b>Bold</b>")
            compare(findChild(page, "categoryTitle").textFormat, Text.PlainText)
            var dialog = page.openCreateDialog(fp.snapshot())
            tryCompare(dialog, "opened", true)
            var title = findChild(dialog.contentItem.parent, "popupTitle")
            verify(title)
            compare(title.textFormat, Text.PlainText)
            compare(title.text, qsTranslate("TemplateCreateProjectDialog", "Create Project from %1").arg("<b>Bold</b>"))
        }

        function test_categoryTitles_data() {
            return [
                { tag: "a known topic, German", code: "de", category: "games", title: "Spiele" },
                { tag: "a known topic, Arabic", code: "ar", category: "Simulation", title: "المحاكاة" },
                { tag: "a catalogue title, German", code: "de", category: "Modern Samples", title: "Modern Samples" },
            ]
        }
        // A known topic key of the catalogue is named in the interface's language; any other
        // category as the catalogue serves it.
        function test_categoryTitles(data) {
            setLanguage(data.code)
            verify(Bro.Driver.fetchCatalogue([{ name: "fp", title: "FP", category: data.category,
                                                versions: [{ version: "1.0.0_1" }] }]))
            var page = makePage()
            card(page, "fp")
            compare(findChild(page, "categoryTitle").text, data.title)
        }

        // The create form names the precision as the project forms do, in the interface's language.
        function test_theFormsValuesAreTranslated() {
            setLanguage("de")
            Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "empty_cpp").snapshot())
            tryCompare(dialog, "opened", true)
            var box = child(dialog, "precisionBox")
            tryVerify(function () { return box.count > 0 })
            compare(box.currentText, qsTranslate("QtExtras::TreeModel", "Double"))
            verify(box.currentText !== "Double")
        }

        // Every check box starts at the form's start edge, its box before its text in reading order.
        function test_checkBoxesStartAtTheFormsEdge_data() { return languages() }
        function test_checkBoxesStartAtTheFormsEdge(data) {
            setLanguage(data.code)
            Bro.Driver.installSdk("tessel-221", "2.21.0", ["empty_cpp"])
            var page = makePage()
            var dialog = page.openCreateDialog(card(page, "empty_cpp").snapshot())
            tryCompare(dialog, "opened", true)
            dialog.availableFeatures = Pr.Enum.Feature.ComponentSystem | Pr.Enum.Feature.BuildTool
                    | Pr.Enum.Feature.RuntimesGenerator | Pr.Enum.Feature.FerrowDistributed
                    | Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.AiDocs
            mouseClick(child(dialog, "advancedSettings"))
            waitForRendering(dialog.contentItem)
            var boxes = ["advancedSettings", "componentSystemBox", "runtimesGeneratorBox", "buildToolBox",
                         "ferrowDistributedBox", "aiDocsBox"].map(function (name) { return child(dialog, name) })
                    .concat([findChild(child(dialog, "editorPluginBlock"), "checkBox")])
            compare(Placement.checkBoxesOffStart(child(dialog, "featuresSection"), boxes, data.code === "ar"), [])
        }

        function test_thePageAndItsDialogsFitInEveryLanguage_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // The cards, the version menu, the information popup, the download dialog and the create
        // dialog with its advanced settings; the dialogs' labels, boxes and buttons start on the
        // title's side.
        function test_thePageAndItsDialogsFitInEveryLanguage(data) {
            setLanguage(data.code)
            fetchCatalogue()
            verify(Bro.Driver.fetchSdks([{ id: "tessel-221", version: "2.21.0" }]))
            var page = makePage()
            var fp = card(page, "first-person")
            waitForRendering(page)
            compare(TextFit.problems(page), [], "page")
            var menu = openMenu(page, "first-person")
            waitForRendering(menu.contentItem)
            compare(TextFit.problems(menu.contentItem), [], "version menu")
            menu.close()
            tryCompare(page, "openedPopup", null)
            mouseClick(findChild(fp, "thumbnail"))
            tryVerify(function () { return page.openedPopup !== null && page.openedPopup.opened })
            var info = page.openedPopup
            waitForRendering(info.contentItem)
            compare(TextFit.problems(info.contentItem), [], "information")
            info.close()
            tryCompare(page, "openedPopup", null)
            var install = page.openInstallDialog(versionId("first-person", "1.0.0_12"))
            tryCompare(install, "opened", true)
            waitForRendering(install.contentItem)
            compare(TextFit.problems(install.contentItem), [], "download")
            compare(Placement.dialogItemsOffStart(install), [], "download")
            install.close()
            tryCompare(install, "opened", false)
            var create = page.openCreateDialog(fp.snapshot())
            tryCompare(create, "opened", true)
            tryCompare(create, "sdkId", "tessel-221")
            create.availableFeatures = Pr.Enum.Feature.ComponentSystem | Pr.Enum.Feature.BuildTool
                    | Pr.Enum.Feature.RuntimesGenerator | Pr.Enum.Feature.FerrowDistributed
                    | Pr.Enum.Feature.EditorPlugin | Pr.Enum.Feature.EnginePlugin | Pr.Enum.Feature.AiDocs
            mouseClick(child(create, "advancedSettings"))
            waitForRendering(create.contentItem)
            compare(TextFit.problems(create.contentItem), [], "create")
            compare(Placement.dialogItemsOffStart(create), [], "create")
        }
    }
}
