// The samples page in the program, run in this process against the local service and its demo
// data: an SDK installed from the service shows its samples lists, whose samples run and open in
// their IDE through the stand-ins. One program a process (each test function runs alone).
#include <browser/Application.h>
#include <browser/Launcher.h>

#include "ProgramDriver.h"

#include <fakes/base/Isolation.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/sdktree/SdkSamples.h>
#include <fakes/standins/FakeProgram.h>
#include <fakes/standins/XdgOpen.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramDriver;

namespace {

const QByteArray TESSEL = "tier0_bin_linux-2.19.0";
constexpr int PACKAGES_MS = 120000;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

// The page of a navigation entry, as its loader holds it.
QQuickItem *entryPage(const QString &id)
{
    QQuickItem *loader = windowItem(QByteArray("page_" + id.toUtf8()).constData());
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool entryShownAndEnabled(const QString &id)
{
    QQuickItem *entry = windowItem(QByteArray("entry_" + id.toUtf8()).constData());
    return entry && entry->isVisible() && entry->isEnabled();
}

// Opens a section of a samples list by a click on its row; the sample rows below it, named
// "sample_<name>", are then there.
bool openSection(QQuickItem *list, const QString &section, const QString &firstSample)
{
    if (!clickItem(waitForItem(list, QStringLiteral("sectionHeader_") + section)))
        return false;
    return waitForItem(list, QStringLiteral("sample_") + firstSample) != nullptr;
}

// A button of a sample row of the list.
QQuickItem *sampleButton(QQuickItem *list, const QString &sample, const char *button)
{
    QQuickItem *row = findItem(list, QStringLiteral("sample_") + sample);
    return row ? findItem(row, QLatin1String(button)) : nullptr;
}

// The program of this process against the local service, with the stand-ins of the programs it
// starts: the samples' engine programs record their runs in the run log, "xdg-open" in its own.
class ProgramFixture
{
public:
    QString setUp()
    {
        if (!m_files.isValid())
            return QStringLiteral("no temporary folder");
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(openedLog()));
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(runLog()));
        // The offers of a newer SDK and a newer program never come: their dialogs would take the
        // clicks meant for the pages.
        m_service.addSwitch(LocalService::Switch::hang().onPath("/sdks/latest"));
        m_service.addSwitch(LocalService::Switch::hang().onPath("/latestBrowser"));
        return Fakes::prepareProgramRun(m_service, m_mirrors);
    }
    // Signed in, without the welcome screen, which would take the clicks meant for the pages.
    bool signIn()
    {
        return Fakes::storeSignedInSession(m_service, QStringLiteral("developer")) && Fakes::hideWelcomeScreen();
    }

    CommandLine &commandLine() { return m_commandLine; }
    QString runLog() const { return m_files.filePath(QStringLiteral("runs")); }
    QString openedLog() const { return m_files.filePath(QStringLiteral("opened")); }
    QByteArray opened() const
    {
        QFile file(openedLog());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A folder of an SDK beside the program's own ones, with the four samples lists; the program
    // finds it at its start.
    static bool addSdkFolder(const QString &name, const Fakes::ManifestElements &manifest)
    {
        const QString folder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/" + name);
        return Fakes::writePackageFolder(folder, Fakes::packageManifest(Fakes::PackageKind::Sdk, manifest), {},
                                         {"bin/", "data/", "include/", "source/", "utils/"})
               && Fakes::addSdkSamples(folder);
    }

    // Installs an SDK of the service's catalogue into the default folder, as the add-SDK dialog
    // does, and makes it the default SDK.
    static bool installSdk(const QByteArray &id)
    {
        const QByteArray quoted = '"' + id + '"';
        if (!QTest::qWaitFor([&] { return evaluate("Sdk.getDownloadSizeOfUninstalledSdk(" + quoted + ")").toULongLong() > 0; },
                             WAIT_MS))
            return false;
        evaluate("Sdk.install(" + quoted + ", Sdk.getDefaultInstallFolder())");
        return QTest::qWaitFor([&] { return evaluate("Sdk.isSdkInstalled(" + quoted + ")").toBool(); }, PACKAGES_MS)
               && evaluate("Sdk.setDefaultSdk(" + quoted + ")").toBool()
               && QTest::qWaitFor([&] { return evaluate("Sample.cppModel.empty === false").toBool(); }, WAIT_MS);
    }

private:
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    CommandLine m_commandLine{m_mirrors};
};

} // namespace

class tst_SamplesFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = m_program.setUp();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_program.signIn());
    }

    // Tessel 2.19.0 from the service: its built C++ sample runs from its folder with the SDK's
    // libraries, opens in its IDE by its CMake file; the unbuilt one cannot run; the SDK has no C#
    // samples. Every list shows without a QML warning.
    void aBuiltCppSampleRunsAndOpensInItsIde()
    {
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        QVector<Fakes::ProgramRun> runs;
        QByteArray opened;
        bool triangleRunnable = true;
        QStringList entries;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(ProgramFixture::installSdk(TESSEL));
            QObject *view = mainView();
            QVERIFY(view);
            for (const QString &id : QStringList{"samplesDemos", "scriptSamples", "cppSamples", "csharpSamples",
                                                 "thirdPartySamples"}) {
                if (entryShownAndEnabled(id))
                    entries << id;
            }

            QVERIFY(showPage(view, QStringLiteral("cppSamples")));
            QQuickItem *list = entryPage(QStringLiteral("cppSamples"));
            QVERIFY(openSection(list, QStringLiteral("basics"), QStringLiteral("hello")));
            QVERIFY(clickItem(sampleButton(list, QStringLiteral("hello"), "runButton")));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_program.runLog()).size(), 1, WAIT_MS);
            QVERIFY(clickItem(sampleButton(list, QStringLiteral("hello"), "editButton")));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_program.openedLog()), WAIT_MS);
            QQuickItem *triangleRun = sampleButton(list, QStringLiteral("triangle"), "runButton");
            QVERIFY(triangleRun);
            triangleRunnable = triangleRun->isEnabled();

            const QStringList lists{"scriptSamples", "thirdPartySamples"};
            const QStringList sections{"basics", "bridges"};
            const QStringList samples{"spin", "bridge"};
            for (int i = 0; i < lists.size(); ++i) {
                QVERIFY(showPage(view, lists[i]));
                QVERIFY2(openSection(entryPage(lists[i]), sections[i], samples[i]), qPrintable(lists[i]));
                QTest::qWait(300);
            }
            runs = Fakes::readProgramRuns(m_program.runLog());
            opened = m_program.opened();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(entries, (QStringList{"samplesDemos", "scriptSamples", "cppSamples", "thirdPartySamples"}));
        QCOMPARE(runs.size(), 1);
        const Fakes::ProgramRun run = runs.first();
        QCOMPARE(run.program, QStringLiteral("hello"));
        QVERIFY2(run.workingFolder.endsWith(QLatin1String("/source/samples/hello")), qPrintable(run.workingFolder));
        const QString sdk = run.workingFolder.chopped(int(qstrlen("/source/samples/hello")));
        QVERIFY2(run.libraryPath.startsWith(sdk + QStringLiteral("/bin")), qPrintable(run.libraryPath));
        QVERIFY2(opened.contains(QFile::encodeName(sdk + QStringLiteral("/source/samples/hello/CMakeLists.txt"))),
                 opened.constData());
        QVERIFY(!triangleRunnable);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // An SDK that keeps its demos apart from the samples has no entries for the script, C++ and
    // C# lists: the overview's cards open every list on the samples page.
    void theCardsOfASeparatedSdkOpenEveryList()
    {
        QVERIFY(ProgramFixture::addSdkFolder(QStringLiteral("gantry-2.20"),
                                             {{"version", "2.20.0"}, {"internal_version", "57"}}));
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        QStringList entries;
        QStringList listsShown;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(evaluate("Sample.cppModel.empty === false").toBool(), WAIT_MS);
            QObject *view = mainView();
            QVERIFY(view);
            for (const QString &id : QStringList{"demos", "samplesDemos", "scriptSamples", "cppSamples",
                                                 "csharpSamples", "thirdPartySamples"}) {
                if (entryShownAndEnabled(id))
                    entries << id;
            }
            QVERIFY(showPage(view, QStringLiteral("samples")));
            QQuickItem *page = entryPage(QStringLiteral("samples"));
            const QStringList keys{"script", "cpp", "csharp", "thirdParty"};
            const QStringList sections{"basics", "basics", "basics", "bridges"};
            for (int i = 0; i < keys.size(); ++i) {
                QVERIFY(clickItem(waitForItem(page, QStringLiteral("samplesCard_") + keys[i])));
                QQuickItem *pane = waitForItem(page, QStringLiteral("samplesListPane_") + keys[i]);
                QVERIFY2(pane, qPrintable(keys[i]));
                if (waitForItem(pane, QStringLiteral("sectionHeader_") + sections[i]))
                    listsShown << keys[i];
                QVERIFY(clickItem(findItem(pane, QStringLiteral("backButton"))));
                QTRY_VERIFY(!findItem(page, QStringLiteral("samplesListPane_") + keys[i]));
            }
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(entries, (QStringList{"demos", "thirdPartySamples"}));
        QCOMPARE(listsShown, (QStringList{"script", "cpp", "csharp", "thirdParty"}));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

private:
    ProgramFixture m_program;
};

QTEST_APPLESS_MAIN(tst_SamplesFlow)

#include "tst_samplesflow.moc"
