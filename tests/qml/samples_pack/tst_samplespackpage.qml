import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0 as Bro
import "qrc:/qml/samples_pack"
import "../fit/Placement.js" as Placement
import "../fit/TextFit.js" as TextFit
import "../fit"

Item {
    id: stage
    width: 1280
    height: 900
    MirroredWindow {
        item: stage
        enabled: stage.LayoutMirroring.enabled
    }

    property string sdkA
    property string sdkB

    Component {
        id: gridComponent
        SamplesPackGrid { width: stage.width }
    }
    Component {
        id: viewComponent
        SamplesPackView { anchors.fill: parent }
    }
    SignalSpy {
        id: leaveSpy
        signalName: "leave"
    }
    SignalSpy {
        id: showProjectsSpy
        signalName: "showProjects"
    }

    TestCase {
        name: "SamplesPackPage"
        when: windowShown

        // SDK "a" carries sources for its samples, SDK "b" none; both describe the default pack.
        function initTestCase() {
            stage.sdkA = Bro.Driver.installSdk("a", true)
            stage.sdkB = Bro.Driver.installSdk("b", false)
            verify(stage.sdkA !== "" && stage.sdkB !== "")
        }
        function init() {
            Bro.Sdk.reset()
            Bro.Sdk.defaultSdk = { id: stage.sdkA, name: "Tessel Pro", version: "2.19.1" }
            leaveSpy.clear()
            showProjectsSpy.clear()
        }
        function cleanup() {
            Bro.Driver.reset()
            verify(Translations.use("en"))
            stage.LayoutMirroring.enabled = false
        }

        function packKey(sdk) {
            return sdk + "/" + Bro.Driver.packId()
        }
        function openView(sdk) {
            var view = createTemporaryObject(viewComponent, stage, { sdk: Bro.Sdk.defaultSdk })
            view.internalId = packKey(sdk)
            leaveSpy.target = view
            showProjectsSpy.target = view
            waitForRendering(view)
            return view
        }
        function button(item, name) {
            return findChild(item, name)
        }

        // Runs first: nothing is offered yet.
        function test_1_cardsShowInstalledOrAvailablePacks() {
            var grid = createTemporaryObject(gridComponent, stage, { sdkId: stage.sdkA })
            var card = findChild(grid, "packCard_" + packKey(stage.sdkA))
            verify(card !== null)
            verify(!card.visible)
            verify(Bro.Driver.offer())
            tryVerify(function () { return card.visible })
            // Another SDK's pack is not shown.
            verify(findChild(grid, "packCard_" + packKey(stage.sdkB)) === null)
        }

        // The 3rd-party samples have one card, among the samples lists' ones: the grid holds packs.
        function test_gridHoldsPacksOnly() {
            verify(Bro.Driver.offer())
            var grid = createTemporaryObject(gridComponent, stage, { sdkId: stage.sdkA })
            tryCompare(findChild(grid, "packCard_" + packKey(stage.sdkA)), "visible", true)
            var shown = []
            for (var i = 0; i < grid.children.length; ++i) {
                if (grid.children[i].visible && grid.children[i].objectName !== "")
                    shown.push(grid.children[i].objectName)
            }
            compare(shown, ["packCard_" + packKey(stage.sdkA)])
        }

        function test_cardOpensItsPackByKeyboard() {
            verify(Bro.Driver.offer())
            var grid = createTemporaryObject(gridComponent, stage, { sdkId: stage.sdkA })
            var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: 'packChosen' }", grid)
            spy.target = grid
            var card = findChild(grid, "packCard_" + packKey(stage.sdkA))
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], packKey(stage.sdkA))
        }

        function test_viewShowsThePackAndOffersInstallation() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            compare(findChild(view, "packTitle").text, "basic title")
            compare(findChild(view, "packTitle").textFormat, Text.PlainText)
            verify(button(view, "installPackButton").visible)
            verify(button(view, "installPackButton").enabled)
            verify(!button(view, "showProjectButton").visible)
            verify(button(view, "sourcesButton").visible)
        }

        function test_installDialogRefusesABlankFolder() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(button(view, "installPackButton"))
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened })
            var folder = findChild(dialog, "installFolder")
            folder.text = "   "
            var create = findChild(dialog, "createButton")
            verify(create.enabled)
            mouseClick(create)
            verify(dialog.opened)
            verify(folder.error)
            compare(Bro.Driver.downloading(), false)
            dialog.close()
        }

        function test_installDialogWithoutSdksCannotCreate() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            var dialog = findChild(view, "samplesPackInstallDialog")
            // A pack the catalogue lacks has no SDK to offer.
            dialog.packId = "samples_packnone2.19.1cross"
            dialog.packVersion = "2.19.1"
            dialog.open()
            tryVerify(function () { return dialog.opened })
            verify(!findChild(dialog, "createButton").enabled)
            var why = findChild(dialog, "noSdkText")
            verify(why.visible)
            verify(why.text.indexOf("2.19.1") >= 0, why.text)
            dialog.close()
        }

        // Both SDKs' projects wait for the pack's download: neither SDK is offered, and the dialog
        // sends the user to the projects page, where the download shows, rather than leave CREATE
        // NEW PROJECT unexplained.
        function test_installDialogSaysTheProjectsWaitForTheDownload() {
            verify(Bro.Driver.offer(), "the catalogue offers the pack")
            var view = openView(stage.sdkA)
            verify(Bro.SamplesPack.install(Bro.Driver.packId(), stage.sdkA, Bro.Driver.folder("projects")),
                   "the project for SDK a is asked for")
            verify(Bro.SamplesPack.install(Bro.Driver.packId(), stage.sdkB, Bro.Driver.folder("projects")),
                   "the project for SDK b is asked for")
            verify(Bro.Driver.downloading(), "the pack downloads")
            tryVerify(function () { return Bro.SamplesPack.isBeingMade(Bro.Driver.packId()) }, 5000,
                      "the projects are being made")
            var install = button(view, "installPackButton")
            tryVerify(function () { return install.visible && install.enabled }, 5000,
                      "INSTALL SAMPLE PACK AS PROJECT can be pressed")
            mouseClick(install)
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened }, 5000, "the install dialog opens")
            compare(findChild(dialog, "sdkBox").count, 0, "no SDK is offered")
            verify(!findChild(dialog, "createButton").enabled, "CREATE NEW PROJECT cannot be pressed")
            var why = findChild(dialog, "noSdkText")
            tryVerify(function () { return why.visible }, 5000, "the dialog says why")
            compare(why.text,
                    "A project of this samples pack is being made. The Projects page shows how far it has got.",
                    "the dialog sends the user to the projects page")
            dialog.close()
        }

        function test_installDialogNamesTheProjectFolderBeforeCreate_data() {
            return ["en", "de", "ar"].map(function (code) { return { tag: code, code: code } })
        }
        // The folder that the project gets, with its name, shows before CREATE NEW PROJECT is
        // pressed, and follows the folder field; in German's long texts and mirrored in Arabic it
        // still fits.
        function test_installDialogNamesTheProjectFolderBeforeCreate(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(button(view, "installPackButton"))
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened })
            var line = findChild(dialog, "projectFolderLine")
            findChild(dialog, "installFolder").text = Bro.Driver.folder("projects")
            var project = Bro.Driver.folder("projects") + "/basic_2-19-1_tessel_pro"
            tryVerify(function () { return line.visible })
            // The path as read: without the marks that keep it whole and left to right.
            function shown() { return line.text.replace(/[\u2060\u2066\u2069]/g, "").replace(/\u00a0/g, " ") }
            verify(shown().indexOf(project) >= 0, line.text)
            findChild(dialog, "installFolder").text = Bro.Driver.folder("elsewhere")
            verify(shown().indexOf(Bro.Driver.folder("elsewhere") + "/basic_2-19-1_tessel_pro") >= 0, line.text)
            findChild(dialog, "installFolder").text = " "
            verify(!line.visible)
            findChild(dialog, "installFolder").text = Bro.Driver.folder("projects")
            waitForRendering(dialog.contentItem)
            compare(TextFit.problems(dialog.contentItem), [])
            dialog.close()
        }

        // The project asked for is followed on the projects page; nothing is asked for when the
        // folder is refused.
        function test_createNewProjectLeadsToTheProjectsPage() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(button(view, "installPackButton"))
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened })
            findChild(dialog, "installFolder").text = Bro.Driver.folder("projects")
            mouseClick(findChild(dialog, "createButton"))
            tryCompare(showProjectsSpy, "count", 1)
            verify(Bro.Driver.downloading())
        }

        // Both SDKs' projects are being made from the downloaded pack: the dialog sends the user
        // to where they are followed.
        function test_installDialogSaysTheProjectsAreBeingMade() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            verify(Bro.Driver.packDownloaded())
            verify(Bro.SamplesPack.install(Bro.Driver.packId(), stage.sdkA, Bro.Driver.folder("projects")))
            verify(Bro.SamplesPack.install(Bro.Driver.packId(), stage.sdkB, Bro.Driver.folder("projects")))
            verify(Bro.SamplesPack.isBeingMade(Bro.Driver.packId()))
            mouseClick(button(view, "installPackButton"))
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened })
            verify(!findChild(dialog, "createButton").enabled)
            compare(findChild(dialog, "noSdkText").text,
                    "A project of this samples pack is being made. The Projects page shows how far it has got.")
            dialog.close()
        }

        function test_installDialogWithSdksSaysNothingMore() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(button(view, "installPackButton"))
            var dialog = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return dialog.opened })
            verify(findChild(dialog, "createButton").enabled)
            verify(!findChild(dialog, "noSdkText").visible)
            dialog.close()
        }

        // A pack's pictures come from a downloaded folder: the picture provider reads and decodes
        // each, only as a small PNG, at its place's size.
        function test_picturesAreDecodedByThePictureProvider() {
            verify(Bro.Driver.offer())
            var grid = createTemporaryObject(gridComponent, stage, { sdkId: stage.sdkA })
            var card = findChild(grid, "packCard_" + packKey(stage.sdkA))
            tryCompare(card, "visible", true)
            var pictures = [findChild(card, "packImage"), findChild(openView(stage.sdkA), "categoryImage_render")]
            pictures.forEach(function (picture) {
                verify(picture !== null)
                verify(String(picture.source).indexOf("image://picture/file:///") === 0, String(picture.source))
                tryCompare(picture, "status", Image.Ready)
                compare(picture.sourceSize, Qt.size(picture.width, picture.height))
            })
        }

        function test_samplesActOnlyWhileInstalled() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(findChild(view, "category_render"))
            var sample = findChild(view, "sample_render_fog")
            verify(sample !== null)
            verify(!findChild(sample, "runButton").visible)
            verify(findChild(view, "notInstalledHint_render").visible)

            var project = Bro.Driver.link(stage.sdkA)
            verify(project !== "")
            tryVerify(function () { return view.installed })
            verify(findChild(sample, "runButton").visible)
            verify(findChild(sample, "openFolderButton").visible)
            verify(findChild(sample, "editButton").visible)
            // SDK "a" ships the sample's sources.
            verify(findChild(sample, "openSourceButton").visible)
            verify(button(view, "showProjectButton").visible)
            verify(!button(view, "installPackButton").visible)
        }

        function test_reinstallDeleteAndSave_data() {
            return [{ tag: "delete", button: "deleteButton", removal: true },
                    { tag: "save", button: "saveButton", removal: false }]
        }
        function test_reinstallDeleteAndSave(data) {
            verify(Bro.Driver.offer())
            var project = Bro.Driver.link(stage.sdkA)
            var view = openView(stage.sdkA)
            tryVerify(function () { return view.installed })
            mouseClick(button(view, "reinstallButton"))
            var dialog = findChild(view, "samplesPackReinstallDialog")
            tryVerify(function () { return dialog.opened })
            compare(findChild(dialog, "sdkText").text, "Tessel Pro (2.19.1)")
            findChild(dialog, "reinstallFolder").text = Bro.Driver.folder("again")
            var before = Bro.Driver.taskCalls().length
            mouseClick(findChild(dialog, data.button))
            tryVerify(function () { return !dialog.opened })
            var calls = Bro.Driver.taskCalls().slice(before)
            compare(calls.indexOf("createRemoveProjectTask:" + project) >= 0, data.removal)
            if (!data.removal)
                verify(!view.installed)
            // The project is made again: its progress is followed on the projects page.
            tryCompare(showProjectsSpy, "count", 1)
        }

        function test_viewFollowsTheDefaultSdkOrLeaves() {
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            view.sdk = { id: stage.sdkB, name: "Tessel Pro", version: "2.19.1" }
            compare(view.internalId, packKey(stage.sdkB))
            compare(leaveSpy.count, 0)
            // Sources exist for SDK "a" only.
            mouseClick(findChild(view, "category_render"))
            Bro.Driver.link(stage.sdkB)
            tryVerify(function () { return view.installed })
            verify(!findChild(findChild(view, "sample_render_fog"), "openSourceButton").visible)
            view.sdk = { id: "none-2.19.1", name: "None", version: "2.19.1" }
            compare(leaveSpy.count, 1)
        }

        function test_viewLeavesWhenItsRowGoes() {
            var other = Bro.Driver.installSdk("c", false)
            var view = openView(other)
            Bro.Driver.removeSdk(other)
            tryCompare(leaveSpy, "count", 1)
        }

        function test_arabicMirrorsTheView() {
            verify(Translations.use("ar"))
            stage.LayoutMirroring.enabled = true
            stage.LayoutMirroring.childrenInherit = true
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            var install = button(view, "installPackButton")
            compare(install.text, "تثبيت حزمة الأمثلة كمشروع")
            waitForRendering(view)
            // The title row starts at the right: the back button there, the title to its left.
            var back = findChild(view, "packBackButton")
            var title = findChild(view, "packTitle")
            var backLeft = back.mapToItem(view, 0, 0).x
            verify(backLeft > view.width / 2, backLeft)
            verify(title.mapToItem(view, 0, 0).x + title.width <= backLeft, title.mapToItem(view, 0, 0).x)
        }

        function test_theViewAndItsDialogsFitInEveryLanguage_data() {
            return ["en", "ru", "de", "fr", "ar", "zh_cn"].map(function (code) { return { tag: code, code: code } })
        }
        // Not installed, with the install dialog; installed, with the reinstall dialog: the
        // dialogs' labels start on the title's side, where their fields do.
        function test_theViewAndItsDialogsFitInEveryLanguage(data) {
            verify(Translations.use(data.code))
            stage.LayoutMirroring.enabled = data.code === "ar"
            stage.LayoutMirroring.childrenInherit = true
            verify(Bro.Driver.offer())
            var view = openView(stage.sdkA)
            mouseClick(findChild(view, "category_render"))
            compare(TextFit.problems(view), [])
            mouseClick(button(view, "installPackButton"))
            var install = findChild(view, "samplesPackInstallDialog")
            tryVerify(function () { return install.opened })
            compare(TextFit.problems(install.contentItem), [])
            compare(Placement.dialogItemsOffStart(install), [])
            install.close()
            tryVerify(function () { return !install.visible })
            verify(Bro.Driver.link(stage.sdkA) !== "")
            tryVerify(function () { return view.installed })
            waitForRendering(view)
            compare(TextFit.problems(view), [])
            mouseClick(button(view, "reinstallButton"))
            var reinstall = findChild(view, "samplesPackReinstallDialog")
            tryVerify(function () { return reinstall.opened })
            compare(TextFit.problems(reinstall.contentItem), [])
            compare(Placement.dialogItemsOffStart(reinstall), [])
            reinstall.close()
        }

        function test_escapeLeavesTheView() {
            var view = openView(stage.sdkA)
            view.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(leaveSpy.count, 1)
        }
    }
}
