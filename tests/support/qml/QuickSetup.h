#pragma once

#include "Translations.h"

#include <base/QmlModules.h>

#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QStringList>

namespace Fakes {

// Gives a Qt Quick test what the program gives its window: the fonts, the style, the import paths
// of the resources, the picture provider and FileDialogWrapper, and the context property "Translations". Every QML error or warning that an engine reports is
// kept, and runQuickTests fails when there was one, unless a test expected it (the context
// property "QmlWarnings"). Subclasses register their stand-in singletons.
class QuickSetup : public QObject
{
    Q_OBJECT

public:
    QStringList qmlWarnings() const { return warnings_; }
    // A warning that a test causes on purpose, such as a picture that fails to load: the next one
    // that the pattern (a regular expression) finds is not kept.
    Q_INVOKABLE void expect(const QString &pattern);

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

protected:
    virtual void registerTypes() {}
    // Every test file has an engine of its own; all of them get the one stand-in of the program's
    // singleton `name` of "com.brakmor.browser", which the test keeps owning.
    template <typename T>
    static void registerBrowserInstance(const char *name, T *instance)
    {
        using Base::QmlModules::browser;
        qmlRegisterSingletonType<T>(browser.uri, browser.versionMajor, browser.versionMinor, name,
                                    [instance](QQmlEngine *, QJSEngine *) -> QObject * {
                                        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
                                        return instance;
                                    });
    }
    virtual void prepareEngine(QQmlEngine & /*engine*/) {}

private:
    QStringList warnings_;
    QList<QRegularExpression> expected_;
    Translations translations_;
};

// Runs the QML test files of source_dir (overridden by -input) and fails on any QML warning.
int runQuickTests(int argc, char **argv, const char *name, const char *source_dir,
                  QuickSetup &setup);

} // namespace Fakes
