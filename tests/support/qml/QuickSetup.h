#pragma once

#include <QObject>
#include <QQmlError>
#include <QStringList>

class QQmlEngine;

namespace Fakes {

// Gives a Qt Quick test what the program gives its window: the fonts, the style, the import paths
// of the resources and FileDialogWrapper. Every QML error or warning that an engine reports is
// kept, and runQuickTests fails when there was one. Subclasses register their stand-in singletons.
class QuickSetup : public QObject
{
    Q_OBJECT

public:
    QStringList qmlWarnings() const { return warnings_; }

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

protected:
    virtual void registerTypes() {}
    virtual void prepareEngine(QQmlEngine & /*engine*/) {}

private:
    QStringList warnings_;
};

// Runs the QML test files of source_dir (overridden by -input) and fails on any QML warning.
int runQuickTests(int argc, char **argv, const char *name, const char *source_dir,
                  QuickSetup &setup);

} // namespace Fakes
