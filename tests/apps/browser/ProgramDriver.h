#pragma once

// Reaching into the program that a test runs in its own process through the composition root:
// its window's items, QML run in its engine, and its application state.
#include <browser/Application.h>

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace ProgramDriver {

constexpr int WAIT_MS = 30000;

// What runs inside the program's event loop once its application object exists; a test sets it
// before it runs the program. A failed check in it quits the program.
std::function<void()> &driver();
// Posts the driver to the event loop of the application object being made: a test registers it
// with Q_COREAPP_STARTUP_FUNCTION(postDriver).
void postDriver();

App::Application *application();
QQmlEngine *programEngine();
// A QML object of the program's engine with its singletons in scope; deleted with the engine.
QObject *createInProgram(const QByteArray &body);
// Every message the program shows while it exists, as "title: text" in its list property "texts".
std::unique_ptr<QObject> messageRecorder();
// The item of that name below `item` in the visual tree, or null.
QQuickItem *findItem(QQuickItem *item, const QString &name);
// The item of that name below the item, once it is there; null when it does not come.
QQuickItem *waitForItem(QQuickItem *below, const QString &name);
// A click in the middle of a shown, enabled item, through its window as the user's would come;
// false when there is nothing to click.
bool clickItem(QQuickItem *item);
// The item of that name shown in the program's window, popups included, or null.
QQuickItem *windowItem(const char *name);
// Shows the main view's entry and waits for its page; null when it cannot be shown.
QObject *activatePage(const QString &id);
// Runs a QML expression in the program, as the pages would.
QVariant evaluate(const QByteArray &expression);
bool waitForState(App::Application::State state);
// The object of that name anywhere below the program's window, popups included, or null.
QObject *windowObject(const char *name);
// The ids of the main view's navigation rows, in their order.
QStringList rowIds(QObject *mainView);
// The program's main view, once the ready window shows it; null when it does not come.
QObject *mainView();
// Shows the entry's page as a click on the entry would; false when the entry is hidden, disabled
// or its page does not load.
bool showPage(QObject *mainView, const QString &id);

// The QML warnings and errors while it exists. Made inside the program's event loop: the program
// installs its log's handler as it starts, in place of any before it.
class QmlWarnings
{
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    static QStringList &recorded();
    // The recorded ones but the messages of the program's own that QML may print in a run that
    // goes well.
    static QStringList unexpected();

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static inline QtMessageHandler s_previous = nullptr;
};

// The command line of a program run in this process: this executable, with "--config" naming the
// mirror configuration.
class CommandLine
{
public:
    explicit CommandLine(const QString &mirrorsPath);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // The application object keeps a reference to the count.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    QByteArray m_program;
    QByteArray m_option = "--config";
    QByteArray m_mirrors;
    int m_argc = 3;
    std::vector<char *> m_argv;
};

} // namespace ProgramDriver
