/*
 * Runs the QML tests of the log view over a real LogModel. The setup fills the model and exposes
 * it to the view as "testLogModel".
 */
#include <browser/dev/LogModel.h>

#include <fakes/qml/QuickSetup.h>

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// A log model with one entry of each severity, for the view to show.
class LogSetup : public Fakes::QuickSetup
{
protected:
    void prepareEngine(QQmlEngine &engine) override
    {
        // Adds the resource path ":/log" to the engine's import paths before any test file is
        // loaded.
        engine.addImportPath(QStringLiteral(":/log"));
        // The rows are added before the model is exposed, so the view finds them at load, in the
        // order Debug, Info, Warning, Error.
        m_model.add(App::Dev::LogModel::Debug, QStringLiteral("cache warmed"));
        m_model.add(App::Dev::LogModel::Info, QStringLiteral("Signed in"));
        m_model.add(App::Dev::LogModel::Warning, QStringLiteral("mirror slow"));
        m_model.add(App::Dev::LogModel::Error, QStringLiteral("Download failed"));
        engine.rootContext()->setContextProperty(QStringLiteral("testLogModel"), &m_model);
    }

private:
    App::Dev::LogModel m_model;
};

} // namespace

int main(int argc, char **argv)
{
    LogSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_log", QUICK_TEST_SOURCE_DIR, setup);
}
