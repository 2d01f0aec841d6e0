#include <browser/app/sample/SamplePresenter.h>

#include <SettingsFixture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/qtextras/ModelChecks.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>
#include <fakes/standins/XdgOpen.h>
#include <fakes/utils/NotifyService.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using App::Private::SamplesModel;

namespace {

constexpr int WAIT_MS = 20000;

// The default tree description with the Samples part added, so the tree carries the sample lists
// and sample folders the tests read.
Fakes::SdkTree::Description withSamples()
{
    Fakes::SdkTree::Description description;
    description.parts |= Fakes::SdkTree::Part::Samples;
    return description;
}

// Flattens a sample model into one "name(sample sample ...)" string per section row, in row order,
// so a whole list compares in one QCOMPARE; for example, the C++ list of the tree reads
// "basics(hello triangle)".
QStringList titles(const QAbstractItemModel *model)
{
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        QStringList samples;
        for (const QVariant &sample : index.data(SamplesModel::SamplesRole).toList())
            samples << sample.value<Pr::Sample>().name;
        shown << index.data(SamplesModel::NameRole).toString() + '(' + samples.join(' ') + ')';
    }
    return shown;
}

// Scans every section row in order and returns the first sample with that name; a default
// Pr::Sample comes back when no sample has it.
Pr::Sample sampleOf(const QAbstractItemModel *model, const QString &name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const QVariant &value : model->index(row, 0).data(SamplesModel::SamplesRole).toList()) {
            if (value.value<Pr::Sample>().name == name)
                return value.value<Pr::Sample>();
        }
    }
    return {};
}

// Creates no folders, so the parent folder must already exist; a failed open or a short write
// gives false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One samples page: settings fixture, sample SDK tree, notify service and a presenter built on the
// fixture's file system, packages and presenter settings.
struct Page
{
    Page()
        : tree(withSamples())
        , presenter(f.fs, f.packages, f.presenter, notify)
    {
    }

    // Installs the tree as an SDK; its id.
    QByteArray install()
    {
        // An invalid tree or a failed manifest write gives an empty id, which tests either reject
        // with QVERIFY or pass straight to selectSdk.
        if (!tree.isValid()
            || !Fakes::writePackageFolder(tree.path(), Fakes::packageManifest(Fakes::PackageKind::Sdk)))
            return {};
        // Import can fail, for example if the folder is not taken as an SDK; that also gives an
        // empty id.
        const auto id = f.sdks.import(tree.path());
        return id ? *id : QByteArray();
    }

    Fakes::SettingsFixture f;
    Fakes::SdkTree tree;
    Fakes::NotifyService notify;
    // Declared last, so f and notify exist before its constructor takes them, and it is destroyed
    // before them.
    App::SamplePresenter presenter;
};

} // namespace

class tst_SamplePresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
    }

    void selectingAnSdkReadsItsFourLists()
    {
        Page page;
        const QByteArray id = page.install();
        QVERIFY(!id.isEmpty());
        // The tester is held in a local for the rest of the test, so it watches the model while
        // selectSdk fills it.
        const auto tester = Fakes::startModelTester(page.presenter.cppModel());
        page.presenter.selectSdk(id);
        QCOMPARE(titles(page.presenter.cppModel()), QStringList{"basics(hello triangle)"});
        QCOMPARE(titles(page.presenter.csModel()), QStringList{"basics(cube)"});
        QCOMPARE(titles(page.presenter.brsModel()), QStringList{"basics(spin)"});
        QCOMPARE(titles(page.presenter.thirdpartyModel()), QStringList{"bridges(bridge)"});
        // The section image is resolved against the list's own .meta folder and given as a local
        // file URL.
        const QModelIndex section = page.presenter.cppModel()->index(0, 0);
        QCOMPARE(section.data(SamplesModel::ImageRole).toUrl(),
                 QUrl::fromLocalFile(page.tree.filePath("source/samples/.meta/basics.png")));
        // size counts section rows, here the one basics section.
        QCOMPARE(page.presenter.cppModel()->property("size").toInt(), 1);
        QCOMPARE(page.presenter.cppModel()->property("empty").toBool(), false);
    }

    void missingFilesDropSamplesAndSections()
    {
        Page page;
        const QByteArray id = page.install();
        // Removing the C# list empties that model; removing spin.cpp drops spin, which leaves its
        // section with no sample, so the section goes too.
        QVERIFY(QFile::remove(page.tree.filePath("source/csharp/samples/.meta/meta.xml")));
        QVERIFY(QFile::remove(page.tree.filePath("data/samples/spin/spin.cpp")));
        page.presenter.selectSdk(id);
        QCOMPARE(titles(page.presenter.csModel()), QStringList());
        QCOMPARE(titles(page.presenter.brsModel()), QStringList());
        // The C++ list is untouched by either removal.
        QCOMPARE(page.presenter.cppModel()->rowCount(), 1);
        QVERIFY(page.presenter.csModel()->property("empty").toBool());
    }

    void anUnknownIdEmptiesEachListOnce()
    {
        Page page;
        page.presenter.selectSdk(page.install());
        // The spy starts after the first selection, so only the later updates are counted.
        QSignalSpy updated(page.presenter.thirdpartyModel(), SIGNAL(updated()));
        // An unknown id empties the list and emits updated once.
        page.presenter.selectSdk("unknown");
        QCOMPARE(updated.count(), 1);
        QCOMPARE(page.presenter.thirdpartyModel()->rowCount(), 0);
        // Selecting the empty id while the list is already empty emits nothing, so the count stays
        // at one.
        page.presenter.selectSdk("");
        QCOMPARE(updated.count(), 1);
    }

    void selectingAgainRebuildsClosed()
    {
        Page page;
        const QByteArray id = page.install();
        page.presenter.selectSdk(id);
        QAbstractItemModel *model = page.presenter.cppModel();
        // Only CheckedRole can be set; the refused TitleRole write emits no dataChanged, which
        // gives the count of one.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QVERIFY(model->setData(model->index(0, 0), true, SamplesModel::CheckedRole));
        QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("x"), SamplesModel::TitleRole));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model->index(0, 0).data(SamplesModel::CheckedRole).toBool());
        // Selecting the same id again rebuilds the rows in the same model object, and the checked
        // state is not kept.
        page.presenter.selectSdk(id);
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(!model->index(0, 0).data(SamplesModel::CheckedRole).toBool());
    }

    void buttonsFollowTheDisk()
    {
        Page page;
        page.presenter.selectSdk(page.install());
        // hello can run and be edited, triangle can only be edited, and spin can do both, judged
        // from the files on disk.
        const Pr::Sample hello = sampleOf(page.presenter.cppModel(), "hello");
        const Pr::Sample triangle = sampleOf(page.presenter.cppModel(), "triangle");
        const Pr::Sample spin = sampleOf(page.presenter.brsModel(), "spin");
        QVERIFY(page.presenter.isRunnable(hello));
        QVERIFY(page.presenter.isEditable(hello));
        QVERIFY(!page.presenter.isRunnable(triangle));
        QVERIFY(page.presenter.isEditable(triangle));
        QVERIFY(page.presenter.isRunnable(spin));
        QVERIFY(page.presenter.isEditable(spin));

        // Built after the selection.
        QVERIFY(!Fakes::installFakeProgram(page.tree.filePath("source/samples/triangle"), "triangle").isEmpty());
        QVERIFY(page.presenter.isRunnable(triangle));
        QVERIFY(QFile::remove(page.tree.filePath("source/samples/triangle/Makefile")));
        QVERIFY(!page.presenter.isEditable(triangle));
    }

    void nothingWorksWithoutAnSdk()
    {
        Page page;
        // A sample built by hand while no SDK is selected: both checks are false, and run and
        // openFolder return without posting any message.
        Pr::Sample spin;
        spin.type = Pr::Sample::Script;
        spin.path = QStringLiteral("data/samples/spin/spin");
        QVERIFY(!page.presenter.isRunnable(spin));
        QVERIFY(!page.presenter.isEditable(spin));
        page.presenter.run(spin);
        page.presenter.openFolder(spin);
        QVERIFY(page.notify.messages.isEmpty());
    }

    // Edit opens the project file (CMakeLists.txt, Makefile or .csproj), and openFolder opens the
    // sample folder; the paths are relative to the SDK tree.
    void editOpensTheProjectFileAndOpenFolderTheFolder_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("opened");
        QTest::newRow("CMake") << "cpp" << "hello" << true << "source/samples/hello/CMakeLists.txt";
        QTest::newRow("Makefile") << "cpp" << "triangle" << true << "source/samples/triangle/Makefile";
        QTest::newRow("C# project") << "cs" << "cube" << true << "source/csharp/samples/cube/cube.csproj";
        QTest::newRow("C++ folder") << "cpp" << "hello" << false << "source/samples/hello";
        QTest::newRow("script folder") << "brs" << "spin" << false << "data/samples/spin";
    }

    void editOpensTheProjectFileAndOpenFolderTheFolder()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(bool, edit);
        QFETCH(QString, opened);
        Page page;
        page.presenter.selectSdk(page.install());
        QAbstractItemModel *model = list == "cpp" ? page.presenter.cppModel()
                                  : list == "cs"  ? page.presenter.csModel()
                                                  : page.presenter.brsModel();
        // Each row gets its own record file, so a record left by an earlier row cannot end this
        // row's wait.
        QTemporaryDir records;
        const QString record = records.filePath("opened");
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(record));
        const Pr::Sample sample = sampleOf(model, name);
        if (edit)
            page.presenter.edit(sample);
        else
            page.presenter.openFolder(sample);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), WAIT_MS);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray recorded = file.readAll();
        const QByteArray expected = QUrl::fromLocalFile(page.tree.filePath(opened)).toEncoded();
        QVERIFY2(recorded.contains("arg=" + expected + '\n')
                     || recorded.contains("arg=" + QFile::encodeName(page.tree.filePath(opened)) + '\n'),
                 recorded.constData());
    }

    void runStartsTheSampleProgram()
    {
        Page page;
        page.presenter.selectSdk(page.install());
        QTemporaryDir logs;
        const QString log = logs.filePath("runs");
        // Set before run, so the launched program sees it in its environment.
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(log));
        page.presenter.run(sampleOf(page.presenter.cppModel(), "hello"));
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(log).size(), 1, WAIT_MS);
        // Unset once the run is logged, so later tests do not write to this log.
        qunsetenv("FAKE_PROGRAM_LOG");
        const Fakes::ProgramRun run = Fakes::readProgramRuns(log).first();
        QCOMPARE(run.program, QStringLiteral("hello"));
        QCOMPARE(run.workingFolder, page.tree.filePath("source/samples/hello"));
        // The library path must begin with the SDK's bin folder; the whole value is printed if it
        // does not.
        QVERIFY2(run.libraryPath.startsWith(page.tree.filePath("bin")), qPrintable(run.libraryPath));
        QVERIFY(run.arguments.contains(QStringLiteral("-video_app")));
        QVERIFY(page.notify.messages.isEmpty());
    }

    void aStartThatFailsIsShown()
    {
        Page page;
        page.presenter.selectSdk(page.install());
        const QString program = page.tree.filePath("source/samples/hello/hello");
        // Dropping the execute bit from hello's program makes the start fail; the failure shows at
        // once as one warning, with no wait.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner));
        page.presenter.run(sampleOf(page.presenter.cppModel(), "hello"));
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages.first().level, QStringLiteral("warning"));
        QCOMPARE(page.notify.messages.first().title, QStringLiteral("Cannot Run Sample"));
        QVERIFY(!page.notify.messages.first().text.isEmpty());
    }

    // The list is read on the GUI thread: a pipe would hold the page for ever.
    void listsThatAreNoFileOfTheSdkAreNotRead_data()
    {
        // Each row replaces the third-party list: kind says with what, warning is the expected
        // message (empty for none), and shown is the expected list.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("pipe") << "pipe" << "^Not a regular file, not read \\(.*/meta_3rdparty.xml\\)$"
                              << QStringList();
        QTest::newRow("link out of the SDK")
            << "link out" << "^Samples list outside the SDK folder, not read \\(.*/meta_3rdparty.xml\\)$"
            << QStringList();
        // 4194304 bytes is 4 MiB; the large row adds 4 MiB of spaces to the list, so it is over
        // that limit.
        QTest::newRow("too large") << "large" << "^File larger than 4194304 bytes, not read \\(.*/meta_3rdparty.xml\\)$"
                                   << QStringList();
        // A relative link to another file in the same .meta folder stays inside the SDK, so the
        // list is read as usual.
        QTest::newRow("link inside the SDK") << "link inside" << QString() << QStringList{"bridges(bridge)"};
    }

    void listsThatAreNoFileOfTheSdkAreNotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, warning);
        QFETCH(QStringList, shown);
        Page page;
        const QByteArray id = page.install();
        const QString list = page.tree.filePath("source/samples/.meta/meta_3rdparty.xml");
        // The content is read before the file is removed, so the link and large rows can rewrite
        // it.
        const QByteArray content = Fakes::readFile(list);
        QTemporaryDir outside;
        QVERIFY(QFile::remove(list));
        if (kind == "pipe") {
            // A named pipe in place of the list; reading it would block until a writer came.
            QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
        } else if (kind == "link out") {
            QVERIFY(Fakes::writeFile(outside.filePath("list.xml"), content));
            QVERIFY(QFile::link(outside.filePath("list.xml"), list));
        } else if (kind == "large") {
            QVERIFY(Fakes::writeFile(list, content + QByteArray(4 * 1024 * 1024, ' ')));
        } else {
            QVERIFY(Fakes::writeFile(page.tree.filePath("source/samples/.meta/other.xml"), content));
            // The relative target is resolved against the link's own folder, .meta.
            QVERIFY(QFile::link(QStringLiteral("other.xml"), list));
        }
        // Rows with a warning expect exactly one message that matches it; the others expect no
        // warning.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        page.presenter.selectSdk(id);
        QCOMPARE(titles(page.presenter.thirdpartyModel()), shown);
        // The C++ list is read as usual whatever happens to the third-party list.
        QCOMPARE(titles(page.presenter.cppModel()), QStringList{"basics(hello triangle)"});
    }

    void samplesOutsideTheSdkAreDropped_data()
    {
        QTest::addColumn<QByteArray>("path");
        // A path that climbs out of the SDK folder and an absolute path both lie outside the SDK.
        QTest::newRow("up") << QByteArray("../../outside");
        QTest::newRow("absolute") << QByteArray("/usr/bin");
    }

    void samplesOutsideTheSdkAreDropped()
    {
        QFETCH(QByteArray, path);
        Page page;
        const QByteArray id = page.install();
        // The list keeps one sample outside the SDK and one inside, and its section image climbs
        // out of the SDK.
        QVERIFY(writeFile(page.tree.filePath("source/samples/.meta/meta_3rdparty.xml"),
                          "<samples><section name=\"s\" image=\"../../x.png\">"
                          "<sample type=\"cpp\" name=\"out\" path=\"" + path + "\"/>"
                          "<sample type=\"cpp\" name=\"bridge\" path=\"source/samples/bridge\"/>"
                          "</section></samples>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Samples outside the SDK folder left out of .*meta_3rdparty.xml"));
        page.presenter.selectSdk(id);
        // Only the inside sample is kept, and the escaping image becomes an empty URL.
        QCOMPARE(titles(page.presenter.thirdpartyModel()), QStringList{"s(bridge)"});
        QCOMPARE(page.presenter.thirdpartyModel()->index(0, 0).data(SamplesModel::ImageRole).toUrl(), QUrl());

        // A sample built by hand with the same outside path gets past the list check and goes
        // straight to run.
        Pr::Sample crafted;
        crafted.type = Pr::Sample::Cpp;
        crafted.path = QString::fromUtf8(path);
        crafted.project = QStringLiteral("hello");
        // run hits the soft assertion on the path and returns without starting anything or posting
        // a message.
        Fakes::expectSoftAssertion("Fs::staysBelow(sample.path)");
        page.presenter.run(crafted);
        QVERIFY(page.notify.messages.isEmpty());
    }
};

QTEST_MAIN(tst_SamplePresenter)
#include "tst_samplepresenter.moc"
