#pragma once

#include "AppNamespace.h"
#include "InstanceGuard.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QTranslator;

namespace App {

class QuitControl;
class SystemTray;

// The one application object: the single-instance Qt application that runs the event loop, and
// what the whole user interface knows about the program as such: its state, which decides the page
// of the main window, the build constants, the tray, the quit rules, the language and the folder of
// a downloaded update. QML reaches it as the singleton "App".
class Application : public InstanceGuard
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString gitBranch READ gitBranch CONSTANT)
    Q_PROPERTY(QString gitCommit READ gitCommit CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(QString browserVersion READ browserVersion CONSTANT)
    Q_PROPERTY(App::Os os READ os CONSTANT)
    Q_PROPERTY(bool devtoolsEnabled READ devtoolsEnabled CONSTANT)
    Q_PROPERTY(bool trayAvailable READ trayAvailable CONSTANT)

public:
    enum State {
        NotReadyState = 0,
        SignUpState = 1,
        AuthRequiredState = 2,
        InitializingState = 3,
        ReadyState = 4,
        ErrorState = 5,
    };
    Q_ENUM(State)

    Application(int &argc, char **argv);
    ~Application() override;

    State state() const { return m_state; }
    void setState(State state);

    QString gitBranch() const;
    QString gitCommit() const;
    QString buildNumber() const;
    QString browserVersion() const;
    Os os() const;
    bool devtoolsEnabled() const { return false; }
    // Whether the desktop has a notification area; without one there is no tray icon, and the
    // window cannot close to the tray.
    bool trayAvailable() const { return m_tray != nullptr; }
    // The tray icon, where the desktop has a notification area.
    SystemTray *tray() const { return m_tray.get(); }
    QuitControl &quitControl() const { return *m_quit; }

    // Given before the first language switch, which retranslates its bindings; not owned.
    void setQmlEngine(QQmlEngine *engine);
    bool updateRequested() const { return !m_updatePath.isEmpty(); }
    QString updatePath() const { return m_updatePath; }

    Q_INVOKABLE void setWantQuit(bool wantQuit);
    // The quit decision is taken when the posted close event arrives.
    Q_INVOKABLE void closeApplication();
    // Installs ":/l10n/Quillory_<code>.qm"; a code without a translation changes nothing.
    Q_INVOKABLE void switchToLanguage(const QString &code);
    // The locale of the installed translation; the default locale before any switch.
    Q_INVOKABLE QLocale getCurrentLocale() const;
    Q_INVOKABLE QString urlToString(const QUrl &url) const;
    // A name that nothing in the folder bears yet: the name itself, or its stem with a counter.
    Q_INVOKABLE QString makeUniqueFileName(const QString &dstPath,
                                           const QString &baseFilename) const;
    Q_INVOKABLE void copyToClipboard(const QString &value) const;

    bool event(QEvent *event) override;

public Q_SLOTS:
    void blockQuit();
    void unblockQuit();
    // The main window's QWindow::Visibility: only the entry that changes it is enabled.
    void onVisibilityChanged(int visibility);
    // Quits at once, whatever holds the quit back: the update replaces the program.
    void onUpdateRequested(const QString &updatePath);

Q_SIGNALS:
    void show();
    void minimize();
    void stateChanged();
    void appLanguageChanged();
    void closeBlocked();

private:
    std::unique_ptr<SystemTray> m_tray;
    State m_state = NotReadyState;
    QPointer<QTranslator> m_translator;
    QPointer<QQmlEngine> m_engine;
    QString m_updatePath;
    std::unique_ptr<QuitControl> m_quit;
};

} // namespace App
