import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtQuick.Window 2.15
import com.brakmor.browser 1.0 as Bro
import com.brakmor.controls 1.0 as Ui
import com.brakmor.theme 1.0 as Theme
import "../notifications"

// The one window. What it shows follows the application state: the start view until a session is
// ready (with a busy indicator while it starts), the sign-in and sign-up pages when they are asked
// for, and the main view when ready.
T.ApplicationWindow {
    id: window

    objectName: "mainWindow"
    title: "Quillory"
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 640
    color: Theme.Palette.background
    font.family: Theme.Typography.family

    // The pages of the sign-in issue fill these.
    property Component signInPage: null
    property Component signUpPage: null
    property Component optionsDialog: null
    // Whether the options dialog is asked for.
    readonly property bool optionsShown: optionsLoader.active

    readonly property int appState: Bro.App.state
    readonly property bool ready: appState === Bro.Application.ReadyState
    readonly property alias mainView: mainLoader.item
    readonly property alias messages: messageCenter
    readonly property alias banner: banner
    // Made when the first of them is wanted: none is needed for the window's first frame. Held as
    // plain objects: made after a session start has emptied the engine's cache of compiled files,
    // they are of another Popup type than the one this file was compiled with.
    property QtObject quitPopup: null
    property QtObject aboutPopup: null
    property QtObject welcomePopup: null
    property bool welcomeShown: false
    // The visibility to return to when the window is shown again from the tray.
    property int restoreVisibility: Window.Windowed

    // Which view a state shows: "start", "signIn", "signUp" or "main".
    function viewFor(state) {
        switch (state) {
        case Bro.Application.SignUpState:
            return "signUp"
        case Bro.Application.AuthRequiredState:
            return "signIn"
        case Bro.Application.ReadyState:
            return "main"
        default:
            return "start"
        }
    }
    readonly property string currentView: viewFor(appState)

    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    onClosing: {
        // The tray keeps the program when the user asked for it and a tray exists.
        if (Bro.App.trayAvailable && Bro.Settings.closeToTray) {
            close.accepted = true
            return
        }
        close.accepted = false
        Bro.App.closeApplication()
    }
    onVisibilityChanged: {
        if (visibility !== Window.Hidden && visibility !== Window.Minimized)
            restoreVisibility = visibility
        Bro.App.onVisibilityChanged(visibility)
    }
    onReadyChanged: maybeWelcome()

    function maybeWelcome() {
        if (ready && !welcomeShown && Bro.Settings.showWelcomeScreen) {
            welcomeShown = true
            makePopups()
            messageCenter.present(welcomePopup)
        }
    }

    function makePopups() {
        if (quitPopup !== null)
            return
        quitPopup = makePopup("QuitPopup.qml", "quitPopup")
        aboutPopup = makePopup("AboutPopup.qml", "aboutPopup")
        welcomePopup = makePopup("WelcomePopup.qml", "welcomePopup")
    }
    // Named by its file, so that it is compiled when first wanted and not before the first frame.
    function makePopup(file, name) {
        var component = Qt.createComponent(file, Component.PreferSynchronous, window)
        return component.createObject(window.contentItem, { objectName: name })
    }

    Connections {
        target: Bro.App
        function onCloseBlocked() {
            makePopups()
            if (quitPopup.opened)
                return
            Bro.App.setWantQuit(true)
            quitPopup.open()
        }
        function onShow() {
            window.visibility = window.restoreVisibility
            window.raise()
            window.requestActivate()
        }
        function onMinimize() {
            window.hide()
        }
    }
    Connections {
        target: window.quitPopup
        function onClosed() { Bro.App.setWantQuit(false) }
    }

    StartView {
        objectName: "startView"
        anchors.fill: parent
        visible: window.currentView === "start"
        busy: window.appState === Bro.Application.InitializingState
    }
    Loader {
        objectName: "signInSlot"
        anchors.fill: parent
        active: window.currentView === "signIn"
        sourceComponent: window.signInPage
    }
    Loader {
        objectName: "signUpSlot"
        anchors.fill: parent
        active: window.currentView === "signUp"
        sourceComponent: window.signUpPage
    }
    // Pages exist only while ready: each session brings its own per-session singletons. The main
    // view and the task queue are named by their files, so that they are compiled when first shown
    // and not before the window's first frame.
    Loader {
        id: mainLoader
        objectName: "mainViewSlot"
        anchors.top: parent.top
        anchors.bottom: banner.top
        width: parent.width
        active: window.currentView === "main"
        source: "MainView.qml"
        onLoaded: {
            item.taskQueue = Qt.createComponent("../queue/QueueView.qml")
            item.modals = messageCenter
            item.welcomeOpen = Qt.binding(function () { return welcomePopup !== null && welcomePopup.visible })
            item.optionsRequested.connect(function () { optionsLoader.active = true })
            item.aboutRequested.connect(function () {
                makePopups()
                aboutPopup.open()
            })
        }
    }
    Banner {
        id: banner
        objectName: "banner"
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? implicitHeight : 0
        allowed: window.ready
    }

    Loader {
        id: optionsLoader
        objectName: "optionsSlot"
        active: false
        sourceComponent: window.optionsDialog
        onLoaded: item.open()
        Connections {
            target: optionsLoader.item
            function onClosed() { optionsLoader.active = false }
        }
    }

    MessageCenter {
        id: messageCenter
        objectName: "messageCenter"
    }
}
