/*
 * Prepares a Qt Quick test run in two stages. Once the application exists, it names the program,
 * loads fonts and style and lets the subclass register its types. Each new engine then gets import
 * paths, the picture provider, a warning collector and the context properties. After the tests,
 * runQuickTests turns any collected warning into a failure.
 */
#include "QuickSetup.h"

#include <fs/PictureProvider.h>
#include <qtextras/qmlutils/FileDialogWrapper.h>
#include <ui/ApplicationFonts.h>
#include <ui/ApplicationStyle.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <algorithm>
#include <cstdio>

namespace Fakes {

void QuickSetup::applicationAvailable()
{
    // As the program names itself: pages keep their choices in its settings.
    QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brakmor.example"));
    App::loadApplicationFonts();
    App::applyApplicationStyle();
    QmlUtils::registerFileDialogWrapper();
    registerTypes();
}

void QuickSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral(":/"));
    engine->addImportPath(QStringLiteral(":/qml/imports"));
    Fs::addPictureProvider(*engine);
    // Each error is matched against the expected patterns in order. The first pattern that matches
    // is used up, so one expect() covers exactly one warning, and any text that no pattern matches
    // is kept.
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors) {
            const QString text = error.toString();
            const auto expected = std::find_if(expected_.begin(), expected_.end(),
                                               [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
            if (expected != expected_.end())
                expected_.erase(expected);
            else
                warnings_ << text;
        }
    });
    engine->rootContext()->setContextProperty(QStringLiteral("Translations"), &translations_);
    // This lets a test call expect() from QML before it causes the warning.
    engine->rootContext()->setContextProperty(QStringLiteral("QmlWarnings"), this);
    prepareEngine(*engine);
}

void QuickSetup::expect(const QString &pattern)
{
    expected_ << QRegularExpression(pattern);
}

int runQuickTests(int argc, char **argv, const char *name, const char *source_dir,
                  QuickSetup &setup)
{
    const int result = quick_test_main_with_setup(argc, argv, name, source_dir, &setup);
    // A kept warning makes the run exit with 1 even when every test function passed, and the
    // warnings are listed on stderr.
    if (!setup.qmlWarnings().isEmpty()) {
        std::fprintf(stderr, "FAIL: %d QML warnings or errors:\n", int(setup.qmlWarnings().size()));
        for (const QString &warning : setup.qmlWarnings())
            std::fprintf(stderr, "  %s\n", qPrintable(warning));
        return 1;
    }
    return result;
}

} // namespace Fakes
