/*
 * Helpers that a test runs inside the program's own process. A driver callable is posted once to
 * the event loop, and items and objects are looked up in the program's Quick windows. QML snippets
 * are compiled in the program's engine to reach its singletons, with waits bounded by WAIT_MS. A
 * message handler records QML warnings, and the argv is built for a program run in this process.
 * Most lookups walk QGuiApplication::topLevelWindows, so popups shown as their own windows are
 * found too, and they poll with QTest::qWaitFor until the thing appears or the wait ends.
 */
#include "ProgramDriver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

namespace ProgramDriver {

std::function<void()> &driver()
{
    // One slot per process, which postDriver empties as it runs, so a driver runs at most once.
    static std::function<void()> pending;
    return pending;
}

void postDriver()
{
    if (!driver())
        return;
    // Queued, so the driver runs only once exec processes events, not while the application object
    // is still being built.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // std::exchange clears the slot before the call, so a later postDriver finds it empty.
            std::exchange(driver(), nullptr)();
            // A failed check returns from the driver early; quitting then ends exec instead of
            // leaving the program running with nothing to drive it.
            if (QTest::currentTestFailed())
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

App::Application *application()
{
    return qobject_cast<App::Application *>(QCoreApplication::instance());
}

QQmlEngine *programEngine()
{
    // The engine of the first Quick window found, in window order.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            return qmlEngine(quick);
    }
    return nullptr;
}

QObject *createInProgram(const QByteArray &body)
{
    QQmlComponent component(programEngine());
    // The body becomes the inside of a QtObject that imports the program's module, so its
    // singletons resolve; the file URL names the source in error messages.
    component.setData("import QtQml 2.15\nimport com.brakmor.browser 1.0\nQtObject {\n" + body + "\n}",
                      QUrl(QStringLiteral("file:///driver.qml")));
    QObject *object = component.create();
    // On a compile or create error the errors go to the log and the caller gets null.
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

std::unique_ptr<QObject> messageRecorder()
{
    // The handler on the MessageNotifyService singleton's showMessage signal appends each message
    // to the texts array.
    return std::unique_ptr<QObject>(createInProgram(
        "property var texts: []\n"
        "MessageNotifyService.onShowMessage: texts.push(title + \": \" + message)"));
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Depth-first, parent before children, so the first match in that order wins.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *windowItem(const char *name)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        // Windows that are not Quick windows are skipped; each Quick window is searched from its
        // content item.
        QQuickItem *item = quick ? findItem(quick->contentItem(), QLatin1String(name)) : nullptr;
        if (item)
            return item;
    }
    return nullptr;
}

QQuickItem *waitForItem(QQuickItem *below, const QString &name)
{
    QQuickItem *found = nullptr;
    // A null start answers at once with null rather than waiting.
    if (below)
        static_cast<void>(QTest::qWaitFor([&] { return (found = findItem(below, name)) != nullptr; }, WAIT_MS));
    return found;
}

bool clickItem(QQuickItem *item)
{
    // Hidden, disabled or windowless items are refused, since the click is sent to a window at
    // scene coordinates.
    if (!item || !item->window() || !item->isVisible() || !item->isEnabled())
        return false;
    // Worked: an item 100 by 40 placed at scene 10,20 is clicked at 60,40.
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, middle.toPoint());
    return true;
}

QVariant evaluate(const QByteArray &expression)
{
    // The expression becomes the return value of run(), called through the meta-object so its
    // result comes back as a QVariant.
    std::unique_ptr<QObject> object(createInProgram("function run() { return " + expression + " }"));
    QVariant result;
    // When the snippet does not compile, the result stays invalid, which toBool reads as false and
    // toULongLong as zero.
    if (object)
        QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result));
    return result;
}

bool waitForState(App::Application::State state)
{
    return QTest::qWaitFor([state] { return application()->state() == state; }, WAIT_MS);
}

QObject *windowObject(const char *name)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window)) {
            // The window's own children are searched first, then the content item's, and only then
            // the visual tree, for items parented visually but not as QObject children.
            if (QObject *found = quick->findChild<QObject *>(QLatin1String(name)))
                return found;
            if (QObject *found = quick->contentItem()->findChild<QObject *>(QLatin1String(name)))
                return found;
        }
    }
    return windowItem(name);
}

QStringList rowIds(QObject *mainView)
{
    // rows is read as a JS array: its length first, then each entry's id in index order.
    const QJSValue rows = mainView->property("rows").value<QJSValue>();
    QStringList ids;
    const int count = rows.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < count; ++i)
        ids << rows.property(quint32(i)).property(QStringLiteral("id")).toString();
    return ids;
}

QObject *mainView()
{
    QObject *view = nullptr;
    // A view that never comes is answered with null, which the caller checks.
    (void)QTest::qWaitFor(
        [&view] {
            QQuickItem *slot = windowItem("mainViewSlot");
            // The view is the slot item's item property; polled until that property is set.
            view = slot ? slot->property("item").value<QObject *>() : nullptr;
            return view != nullptr;
        },
        WAIT_MS);
    return view;
}

bool showPage(QObject *mainView, const QString &id)
{
    QVariant activated;
    // A failed invoke counts the same as activate answering false.
    if (!QMetaObject::invokeMethod(mainView, "activate", Q_RETURN_ARG(QVariant, activated), Q_ARG(QVariant, id))
        || !activated.toBool())
        return false;
    // Each page loads in an item named page_ plus the id, e.g. page_addons for the id addons; the
    // page is there once that item's item property is set.
    const QByteArray loaderName = "page_" + id.toUtf8();
    return QTest::qWaitFor(
        [&loaderName] {
            QQuickItem *loader = windowItem(loaderName.constData());
            return loader && loader->property("item").value<QObject *>();
        },
        WAIT_MS);
}

QmlWarnings::QmlWarnings()
{
    // The previous handler is kept so record can pass every message on and the destructor can put
    // it back.
    s_previous = qInstallMessageHandler(record);
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(s_previous);
}

QStringList &QmlWarnings::recorded()
{
    // Shared by every QmlWarnings and outliving each one.
    static QStringList warnings;
    return warnings;
}

QStringList QmlWarnings::unexpected()
{
    // Warnings that contain this text are left out of the result.
    static const QStringList allowed{QStringLiteral("HeaderNotifier: notificationId is not found")};
    QStringList left;
    for (const QString &warning : recorded()) {
        if (std::none_of(allowed.cbegin(), allowed.cend(),
                         [&warning](const QString &text) { return warning.contains(text); }))
            left << warning;
    }
    return left;
}

void QmlWarnings::record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message counts as QML's when logged under the qml category or when it names a .qml file or
    // a qrc: resource.
    const bool fromQml = qstrcmp(context.category, "qml") == 0 || message.contains(QLatin1String(".qml:"))
                         || message.contains(QLatin1String("qrc:/"));
    // Only warnings, criticals and fatals are kept.
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        recorded() << message;
    // Each message still reaches the previous handler, so the program's own log sees it too.
    s_previous(type, context, message);
}

// m_argv is declared after the three byte arrays, so they exist when it takes their data pointers;
// the canonical path of /proc/self/exe names this executable.
CommandLine::CommandLine(const QString &mirrorsPath)
    : m_program(QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()))
    , m_mirrors(QFile::encodeName(mirrorsPath))
    , m_argv{m_program.data(), m_option.data(), m_mirrors.data(), nullptr}
{
}

QObject *activatePage(const QString &id)
{
    // mainView and showPage in one call, returning the loaded page instead of a bool.
    QQuickItem *slot = nullptr;
    if (!QTest::qWaitFor([&slot] { return (slot = windowItem("mainViewSlot")) != nullptr; }, WAIT_MS))
        return nullptr;
    auto *view = slot->property("item").value<QObject *>();
    QVariant activated;
    if (!view || !QMetaObject::invokeMethod(view, "activate", Q_RETURN_ARG(QVariant, activated), Q_ARG(QVariant, id))
        || !activated.toBool())
        return nullptr;
    const QByteArray loaderName = "page_" + id.toUtf8();
    QObject *page = nullptr;
    const bool loaded = QTest::qWaitFor([&] {
        QQuickItem *loader = windowItem(loaderName.constData());
        // page is captured by reference and set by the predicate.
        return loader && (page = loader->property("item").value<QObject *>()) != nullptr;
    }, WAIT_MS);
    return loaded ? page : nullptr;
}

} // namespace ProgramDriver
