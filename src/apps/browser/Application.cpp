/*
 * Implements the application object: its construction wires the tray and the quit control to the
 * window's show, minimize and close signals. A close never quits directly. Instead,
 * closeApplication posts a Close event, and event() passes it to the quit control, whose
 * quitRequested signal ends the event loop. The language switch replaces the installed translator
 * and retranslates the tray and the QML engine given through setQmlEngine. An update request
 * stores its path and quits at once.
 */
#include "Application.h"

#include "QuitControl.h"
#include "SystemTray.h"

#include <base/Version.h>
#include <tbb/Queue.h>
#include <utils/Host.h>
#include <utils/UniqueString.h>

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QQmlEngine>
#include <QSystemTrayIcon>
#include <QRegularExpression>
#include <QTranslator>

namespace App {

namespace {

constexpr int INSTANCE_TIMEOUT_MS = 1000;

const char GIT_BRANCH[] = "master";
const char GIT_COMMIT[] = "0f429d52";

} // namespace

Application::Application(int &argc, char **argv)
    : InstanceGuard(argc, argv, true, PerUser | NotifySecondary, INSTANCE_TIMEOUT_MS)
    , m_quit(std::make_unique<QuitControl>([] { return Tbb::Queue::instance()->isIdle(); }))
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray = std::make_unique<SystemTray>();

    // When another instance starts, this one is notified and shows its window.
    connect(this, &InstanceGuard::instanceStarted, this, &Application::show);
    // Without a notification area no tray exists, and the tray's show, minimize and quit entries
    // have nothing to connect.
    if (m_tray) {
        connect(m_tray.get(), &SystemTray::show, this, &Application::show);
        connect(m_tray.get(), &SystemTray::minimize, this, &Application::minimize);
        connect(m_tray.get(), &SystemTray::quit, this, &Application::closeApplication);
    }
    connect(m_quit.get(), &QuitControl::quitRequested, this, &QCoreApplication::quit);
    connect(m_quit.get(), &QuitControl::closeBlocked, this, &Application::closeBlocked);
}

Application::~Application()
{
    // The quit control is destroyed first, then the tray, both before the base class is torn down.
    m_quit.reset();
    m_tray.reset();
}

void Application::setState(State state)
{
    // The signal is emitted only on a real change, so QML bindings on the state are not
    // re-evaluated for a repeated value.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

QString Application::gitBranch() const
{
    return QString::fromLatin1(GIT_BRANCH);
}

QString Application::gitCommit() const
{
    return QString::fromLatin1(GIT_COMMIT);
}

QString Application::buildNumber() const
{
    return QString::fromLatin1(Base::Version::buildNumber);
}

QString Application::browserVersion() const
{
    return QString::fromLatin1(Base::Version::text);
}

Os Application::os() const
{
    // Any host type other than Windows or Linux is shown to the pages as Unknown.
    switch (Utils::Host::osType()) {
    case Utils::OsType::Win:
        return Os::Win;
    case Utils::OsType::Linux:
        return Os::Linux;
    default:
        return Os::Unknown;
    }
}

void Application::setQmlEngine(QQmlEngine *engine)
{
    m_engine = engine;
}

void Application::blockQuit()
{
    m_quit->blockQuit();
}

void Application::unblockQuit()
{
    m_quit->unblockQuit();
}

void Application::setWantQuit(bool wantQuit)
{
    m_quit->setWantQuit(wantQuit);
}

void Application::closeApplication()
{
    // Posting rather than handling the close at once means the decision runs later from the event
    // loop, after the caller, such as the tray's quit entry, has returned.
    postEvent(this, new QEvent(QEvent::Close));
}

bool Application::event(QEvent *event)
{
    // Every event other than Close goes to the base class unchanged.
    if (event->type() != QEvent::Close)
        return InstanceGuard::event(event);
    // The quit control decides between quitting and blocking the close, and returning true marks
    // the event as handled.
    m_quit->requestClose();
    return true;
}

void Application::onVisibilityChanged(int visibility)
{
    if (m_tray)
        m_tray->followWindowVisibility(visibility);
}

void Application::onUpdateRequested(const QString &updatePath)
{
    // The path is stored before quitting, so updateRequested() is true once the event loop
    // returns. QCoreApplication::quit here bypasses the quit control.
    m_updatePath = updatePath;
    quit();
}

void Application::switchToLanguage(const QString &code)
{
    // The code comes from the configuration file and names a resource: letters and one "_".
    static const QRegularExpression languageCode(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{2}(_[a-z]{2})?")));
    // Only lowercase codes pass: "de" and "pt_br" match, while "pt_BR" or "../x" are refused
    // before any path is built.
    if (!languageCode.match(code).hasMatch()) {
        qWarning().noquote() << "Not a language code:" << code;
        return;
    }
    const QString path = QStringLiteral(":/l10n/Quillory_%1.qm").arg(code);
    auto *translator = new QTranslator(this);
    // The new translation is loaded before the old one is removed, so a failed load leaves the
    // current language in place.
    if (!translator->load(path)) {
        qWarning().noquote() << QStringLiteral("Failed loading localization file! (%1)").arg(path);
        delete translator;
        return;
    }
    if (m_translator) {
        removeTranslator(m_translator);
        // The old translator is deleted later rather than at once, and the QPointer clears itself
        // when that happens.
        m_translator->deleteLater();
    }
    installTranslator(translator);
    m_translator = translator;
    if (m_tray)
        m_tray->updateItems();
    if (m_engine)
        m_engine->retranslate();
    // The layout direction follows the language, so a right-to-left code such as "ar" mirrors the
    // layout.
    setLayoutDirection(QLocale(code).textDirection());
    Q_EMIT appLanguageChanged();
}

QLocale Application::getCurrentLocale() const
{
    // A missing translator, whether never installed or already deleted, gives the default locale.
    if (!m_translator)
        return QLocale();
    return QLocale(m_translator->language());
}

QString Application::urlToString(const QUrl &url) const
{
    // A URL that is not a local file gives an empty local path, and so an empty string.
    return QDir::toNativeSeparators(url.toLocalFile());
}

QString Application::makeUniqueFileName(const QString &dstPath, const QString &baseFilename) const
{
    const QDir folder(dstPath);
    // Names are checked for existence relative to the destination folder.
    return Utils::makeUniqueString(baseFilename,
                                   [&folder](const QString &name) { return folder.exists(name); });
}

void Application::copyToClipboard(const QString &value) const
{
    clipboard()->setText(value);
}

} // namespace App
