#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>

#include <QDir>
#include <QUrl>
#include <QtQml>

namespace {

// The update dialog and the SDK version check against recording stand-ins of the self-update and
// SDK pages.
class BrowserPagesSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        const QDir standIns(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins"));
        for (const char *name : {"Browser", "Sdk"}) {
            qmlRegisterSingletonType(QUrl::fromLocalFile(standIns.filePath(QLatin1String(name) + ".qml")),
                                     browser.uri, browser.versionMajor, browser.versionMinor, name);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    BrowserPagesSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_browser", QUICK_TEST_SOURCE_DIR, setup);
}
