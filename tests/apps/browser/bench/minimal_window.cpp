// The yardstick of the start-up benchmark: one rectangle in a tiny QML file, on the same Qt.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <utility>

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { visible: true; width: 1280; height: 800; Rectangle { anchors.fill: parent; "
                    "color: \"#7CAD53\" } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool logged = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (std::exchange(logged, true))
            return;
        std::fprintf(stderr, "First frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }, Qt::QueuedConnection);
    return app.exec();
}
