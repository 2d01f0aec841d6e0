// The world's picture of a project row, looked for in the project folder at every refresh.
#include "ProjectRecords.h"

#include <browser/app/project/private/ProjectModel.h>

#include <fakes/fs/FileTree.h>
#include <fakes/fs/HostilePictures.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using App::Private::ProjectModel;
using namespace ProjectRecords;

namespace {

// Tests of the picture that ProjectModel's ThumbnailRole gives a project row: the default world's
// preview under .thumbnails/world_preview, else the one under data/.thumbnails, else the bundled
// default icon. The model's refresh timer is a FakeTimer, so each fire() is one refresh done on
// demand, and Fakes::ModelEvents records the change signals a refresh emits. Rows cover which
// candidate wins, world names and links that lead out of the project, pictures too large or not
// small PNGs, and when a changed file is read again. A QAbstractItemModelTester watches the model
// in every test.
const QString PREVIEW = QStringLiteral("proj/.thumbnails/world_preview/world.png");
// The second candidate, used when the preview is missing or refused.
const QString DATA = QStringLiteral("proj/data/.thumbnails/world.png");

const QUrl DEFAULT_THUMBNAIL(QStringLiteral("qrc:/icons/project-thumb-default-icon.png"));

// A one-bit image filled with zeros keeps even a 4097-pixel side cheap to write; parent folders
// are made first, and the result is false if either step fails.
bool writePicture(const QString &path, const QSize &size)
{
    QImage picture(size, QImage::Format_Mono);
    picture.fill(0);
    return QDir().mkpath(QFileInfo(path).path()) && picture.save(path, "PNG");
}

// Opening ReadWrite creates a missing file; the new modification time lets tests move a file's
// time forward or back without changing its content.
bool touch(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

class tst_ProjectThumbnails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test gets a new temporary folder, so no picture from an earlier test is left to be
        // found.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // Cleared before the model is built; the factory sets it to the timer the model creates,
        // which the model owns.
        m_timer = nullptr;
        m_model.reset(new ProjectModel(QtExtras::FakeTimer::factory(m_timer)));
        m_tester = Fakes::startModelTester(m_model.get());
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        m_dir.reset();
    }

    // A preview wins over data, data is used once the preview is gone, and a newer time on the
    // shown file gives change signals while the picture stays the same.
    void firstCandidateThenSecondThenNewerTime()
    {
        QVERIFY(writePicture(m_dir->filePath(PREVIEW), QSize(8, 8)));
        QVERIFY(writePicture(m_dir->filePath(DATA), QSize(8, 8)));
        appendWithWorld(QStringLiteral("world"));
        m_model->appendTask(config(QStringLiteral("t")), {}, {}, false, Pr::TaskType::Configure);
        // The picture is found when the row is appended, before any refresh.
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(PREVIEW)));

        Fakes::ModelEvents recorded(m_model.get());
        // A refresh with nothing changed on disk emits no signal.
        m_timer->fire();
        QCOMPARE(recorded.lines, QStringList());

        QVERIFY(QFile::remove(m_dir->filePath(PREVIEW)));
        m_timer->fire();
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(DATA)));
        QCOMPARE(recorded.lines, QStringList{"data 1 1 [274]"});

        recorded.lines.clear();
        // Moving data's time 60 s ahead makes the next refresh emit two change lines for the same
        // picture; a further refresh emits none.
        QVERIFY(touch(m_dir->filePath(DATA), QDateTime::currentDateTime().addSecs(60)));
        m_timer->fire();
        QCOMPARE(recorded.lines, (QStringList{"data 1 1 [274]", "data 1 1 [274]"}));
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(DATA)));
        m_timer->fire();
        QCOMPARE(recorded.lines.size(), 2);
    }

    void pictureThatAppearsLater()
    {
        appendWithWorld(QStringLiteral("world"));
        // With no picture on disk the row shows the default icon, and an empty refresh keeps it
        // without a signal.
        QCOMPARE(thumbnail(), QUrl("qrc:/icons/project-thumb-default-icon.png"));
        Fakes::ModelEvents recorded(m_model.get());
        m_timer->fire();
        QCOMPARE(recorded.lines, QStringList());
        QVERIFY(writePicture(m_dir->filePath(DATA), QSize(8, 8)));
        m_timer->fire();
        QCOMPARE(recorded.lines, QStringList{"data 0 0 [274]"});
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(DATA)));
    }

    // Each name would find the file given beside it, were it looked for.
    void worldNamesThatLeaveTheProject_data()
    {
        QTest::addColumn<QString>("world");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("parent folders") << "../../x" << QStringList{"proj/x.png"};
        QTest::newRow("out of the project") << "../../../outside" << QStringList{"outside.png"};
        QTest::newRow("backslashes") << "..\\..\\x" << QStringList{"proj/x.png"};
        QTest::newRow("absolute") << "/abs/world"
                                  << QStringList{"proj/.thumbnails/world_preview/abs/world.png"};
        QTest::newRow("empty") << "" << QStringList{"proj/.thumbnails/world_preview/.png"};
    }

    void worldNamesThatLeaveTheProject()
    {
        QFETCH(QString, world);
        QFETCH(QStringList, files);
        for (const QString &file : files)
            QVERIFY(writePicture(m_dir->filePath(file), QSize(8, 8)));
        appendWithWorld(world);
        Fakes::ModelEvents recorded(m_model.get());
        m_timer->fire();
        // The default icon stays and the refresh emits nothing.
        QCOMPARE(thumbnail(), QUrl("qrc:/icons/project-thumb-default-icon.png"));
        QCOMPARE(recorded.lines, QStringList());
    }

    void linksAreNoPicture()
    {
        QVERIFY(writePicture(m_dir->filePath(QStringLiteral("elsewhere.png")), QSize(8, 8)));
        // The arrow entry makes the preview a link to elsewhere.png, a real picture outside the
        // project.
        QVERIFY(Fakes::makeTree(m_dir->path(), {"proj/.thumbnails/world_preview/world.png -> elsewhere.png"}));
        appendWithWorld(QStringLiteral("world"));
        QCOMPARE(thumbnail(), QUrl("qrc:/icons/project-thumb-default-icon.png"));
    }

    // A folder on the way to the picture that is a link leading out of the project shows nothing
    // of where it leads, whether it was a link from the start or became one after the picture
    // was shown.
    void aFolderLeadingOutIsNoPicture_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("picture");
        QTest::newRow("the thumbnails folder") << ".thumbnails" << PREVIEW;
        QTest::newRow("the preview folder") << ".thumbnails/world_preview" << PREVIEW;
        QTest::newRow("the data folder") << "data" << DATA;
    }

    // The outside folder holds a picture in each place the link could lead to, so following it
    // would show one of them.
    void aFolderLeadingOutIsNoPicture()
    {
        QFETCH(QString, folder);
        QFETCH(QString, picture);
        const QString outside = m_dir->filePath(QStringLiteral("outside"));
        const QString link = m_dir->filePath(QStringLiteral("proj/") + folder);
        QVERIFY(writePicture(outside + QStringLiteral("/world_preview/world.png"), QSize(8, 8)));
        QVERIFY(writePicture(outside + QStringLiteral("/.thumbnails/world.png"), QSize(8, 8)));
        QVERIFY(writePicture(outside + QStringLiteral("/world.png"), QSize(8, 8)));
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(outside, link));
        appendWithWorld(QStringLiteral("world"));
        QCOMPARE(thumbnail(), DEFAULT_THUMBNAIL);

        // Shown first, then its folder swapped for the link.
        QVERIFY(QFile::remove(link));
        QVERIFY(writePicture(m_dir->filePath(picture), QSize(8, 8)));
        m_timer->fire();
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(picture)));
        QVERIFY(QDir(link).removeRecursively());
        QVERIFY(QFile::link(outside, link));
        m_timer->fire();
        QCOMPARE(thumbnail(), DEFAULT_THUMBNAIL);
    }

    // Shown, a picture is decoded whole: 16000 by 16000 pixels took 1 GB and 10 s per card.
    void picturesOverTheSideLimitAreNotShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wide") << QSize(4097, 1) << false;
        QTest::newRow("tall") << QSize(1, 4097) << false;
        QTest::newRow("at the limit") << QSize(4096, 2) << true;
    }

    void picturesOverTheSideLimitAreNotShown()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        QVERIFY(writePicture(m_dir->filePath(PREVIEW), size));
        appendWithWorld(QStringLiteral("world"));
        // The same answer must hold when the row is appended and after a refresh.
        QCOMPARE(thumbnail(), shown ? QUrl::fromLocalFile(m_dir->filePath(PREVIEW)) : DEFAULT_THUMBNAIL);
        m_timer->fire();
        QCOMPARE(thumbnail(), shown ? QUrl::fromLocalFile(m_dir->filePath(PREVIEW)) : DEFAULT_THUMBNAIL);
    }

    void aPictureGrownPastTheLimitGivesWay()
    {
        QVERIFY(writePicture(m_dir->filePath(PREVIEW), QSize(8, 8)));
        QVERIFY(writePicture(m_dir->filePath(DATA), QSize(8, 8)));
        appendWithWorld(QStringLiteral("world"));
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(PREVIEW)));
        // The preview is rewritten 4097 wide with a newer time, so the refresh reads it, refuses
        // it and falls back to data.
        QVERIFY(writePicture(m_dir->filePath(PREVIEW), QSize(4097, 8)));
        QVERIFY(touch(m_dir->filePath(PREVIEW), QDateTime::currentDateTime().addSecs(60)));
        m_timer->fire();
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(DATA)));
    }

    // What replaces a shown picture is judged again whatever time it keeps: a file moved or
    // copied over it keeps the time it had elsewhere.
    void aReplacedPictureIsJudgedAgain_data() { Fakes::HostilePictures::addReplacementRows(); }

    // Each how row from HostilePictures replaces the shown preview with a huge picture; the
    // refresh must fall back to data.
    void aReplacedPictureIsJudgedAgain()
    {
        QFETCH(QString, how);
        const QString path = m_dir->filePath(PREVIEW);
        QVERIFY(writePicture(path, QSize(8, 8)));
        QVERIFY(writePicture(m_dir->filePath(DATA), QSize(8, 8)));
        appendWithWorld(QStringLiteral("world"));
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(path));
        QVERIFY(Fakes::HostilePictures::replaceByHuge(path, how));
        m_timer->fire();
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(m_dir->filePath(DATA)));
    }

    // A shown picture replaced by another fitting one with an older time is loaded again.
    void aPictureReplacedWithAnOlderTimeIsLoadedAgain()
    {
        const QString path = m_dir->filePath(PREVIEW);
        QVERIFY(writePicture(path, QSize(8, 8)));
        const QDateTime shown = QFileInfo(path).lastModified();
        appendWithWorld(QStringLiteral("world"));
        Fakes::ModelEvents recorded(m_model.get());
        QVERIFY(writePicture(path, QSize(16, 16)));
        QVERIFY(touch(path, shown.addSecs(-3600)));
        m_timer->fire();
        QCOMPARE(recorded.lines, (QStringList{"data 0 0 [274]", "data 0 0 [274]"}));
        QCOMPARE(thumbnail(), QUrl::fromLocalFile(path));
        m_timer->fire();
        QCOMPARE(recorded.lines.size(), 2);
    }

    // Each was refused only after seconds of decoding, or passed and then took a card 1 GB; a pipe
    // would hold the list until something wrote to it.
    void onlyASmallPngIsShown_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        QTest::newRow("SVG") << Fakes::HostilePictures::svg(16000, 100) << false;
        QTest::newRow("small SVG") << Fakes::HostilePictures::svg(100, 1) << false;
        QTest::newRow("icon saying 256 around a 16000 PNG")
            << Fakes::HostilePictures::iconAround(Fakes::HostilePictures::png(QSize(16000, 16000))) << false;
        QTest::newRow("PNG saying 16000") << Fakes::HostilePictures::png(QSize(16000, 16000)) << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("named pipe") << QByteArray() << false;
        QTest::newRow("small PNG") << Fakes::HostilePictures::png(QSize(8, 8)) << true;
    }

    void onlyASmallPngIsShown()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        // The " |" entry given to makeTree makes the preview a named pipe.
        QVERIFY(content.isNull() ? Fakes::makeTree(m_dir->path(), {PREVIEW + QStringLiteral(" |")})
                                 : Fakes::writeFile(m_dir->filePath(PREVIEW), content));
        appendWithWorld(QStringLiteral("world"));
        QCOMPARE(thumbnail(), shown ? QUrl::fromLocalFile(m_dir->filePath(PREVIEW)) : DEFAULT_THUMBNAIL);
        m_timer->fire();
        QCOMPARE(thumbnail(), shown ? QUrl::fromLocalFile(m_dir->filePath(PREVIEW)) : DEFAULT_THUMBNAIL);
    }

    // The refused file is made a fitting one behind the list's back: only a change of its size or
    // time has it looked at again.
    void aRefusedPictureIsReadAgainOnlyOnceChanged_data()
    {
        QTest::addColumn<int>("grownBy");
        QTest::addColumn<int>("laterBy");
        QTest::addColumn<bool>("shown");
        QTest::newRow("same size and time") << 0 << 0 << false;
        QTest::newRow("longer") << 1 << 0 << true;
        QTest::newRow("later") << 0 << 60 << true;
    }

    // The refused 16000-pixel PNG is replaced by an 8 by 8 one, padded with grownBy zero bytes and
    // timed laterBy seconds after the first; only a change of size or time has it read again.
    void aRefusedPictureIsReadAgainOnlyOnceChanged()
    {
        QFETCH(int, grownBy);
        QFETCH(int, laterBy);
        QFETCH(bool, shown);
        const QString path = m_dir->filePath(PREVIEW);
        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::png(QSize(16000, 16000))));
        const QDateTime written = QFileInfo(path).lastModified();
        appendWithWorld(QStringLiteral("world"));
        m_timer->fire();
        QCOMPARE(thumbnail(), DEFAULT_THUMBNAIL);

        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::png(QSize(8, 8)) + QByteArray(grownBy, '\0')));
        QVERIFY(touch(path, written.addSecs(laterBy)));
        m_timer->fire();
        QCOMPARE(thumbnail(), shown ? QUrl::fromLocalFile(path) : DEFAULT_THUMBNAIL);
    }

private:
    // Appends the row with id p, whose default world is the given name and whose folder is proj
    // under the temporary folder.
    void appendWithWorld(const QString &world)
    {
        Pr::Project value = project(QStringLiteral("p"));
        value.settings.defaultWorld = world;
        m_model->appendProject(QStringLiteral("p"), value, m_dir->filePath(QStringLiteral("proj")), true);
    }

    // Reads the role from the row found by id p.
    QUrl thumbnail() const
    {
        return m_model->getIndex(QStringLiteral("p")).data(ProjectModel::ThumbnailRole).toUrl();
    }

    // Declared before the model and the tester, but cleanup resets them in the reverse order:
    // tester, then model, then folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not owned: it is the model's timer, valid only while m_model lives.
    QtExtras::FakeTimer *m_timer = nullptr;
    std::unique_ptr<ProjectModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QTEST_GUILESS_MAIN(tst_ProjectThumbnails)
#include "tst_projectthumbnails.moc"
