/*
 * Tests the QML side of the file system: the Fs singleton that pages query, and the picture
 * provider that turns local files into images for Image items. Most picture tests write bytes to a
 * temporary world.png and pass its file URL through request, which builds a fresh PictureProvider
 * and asks for the picture at no particular size. A null image, whose size is NO_PICTURE, means
 * the file was refused. Data rows pair hostile or malformed content with the size expected back.
 * The final test goes through a real engine with the provider added and waits for the asynchronous
 * Image to settle.
 */
#include <fs/FileSystem.h>
#include <fs/PictureProvider.h>
#include <fs/QmlRegistration.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>
#include <fakes/fs/HostilePictures.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// An Image's status, as QML numbers it.
constexpr int IMAGE_READY = 1;
// Status while the picture is still being read; the Image test waits until the status is anything
// else.
constexpr int IMAGE_LOADING = 2;
constexpr int IMAGE_ERROR = 3;

// The size of no picture, a null image.
const QSize NO_PICTURE(0, 0);

} // namespace

// The singleton is a member, so it outlives every test function and the engines they create.
class tst_FsQml : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    // Built from m_config, which is declared first and so is constructed first.
    Fs::FileSystem m_fs{m_config};

private Q_SLOTS:
    // Runs once before any test, so every component importing the module finds the Fs singleton.
    void initTestCase() { Fs::registerQmlSingleton(m_fs); }

    void pagesAskTheSingleton()
    {
        QTemporaryDir tmp;
        // A trailing slash makes an entry a folder; "file" is a plain file.
        QVERIFY(Fakes::makeTree(tmp.path(), {"folder/", "file"}));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml 2.15
            import com.brakmor.browser 1.0
            QtObject {
                property string root
                property bool folderIsDir: Fs.isDir(root + "/folder")
                property bool fileIsDir: Fs.isDir(root + "/file")
                property bool fileIsFile: Fs.isFile(root + "/file")
                property bool missingIsFile: Fs.isFile(root + "/missing")
            })",
                          QUrl());
        // root is set after beginCreate and before completeCreate, so the bindings use the
        // temporary folder's path and not an empty root.
        const std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        object->setProperty("root", tmp.path());
        component.completeCreate();
        QCOMPARE(object->property("folderIsDir").toBool(), true);
        QCOMPARE(object->property("fileIsDir").toBool(), false);
        QCOMPARE(object->property("fileIsFile").toBool(), true);
        QCOMPARE(object->property("missingIsFile").toBool(), false);
        // The engine must not take ownership; with JavaScript ownership it could delete a member
        // of this test.
        QCOMPARE(QQmlEngine::objectOwnership(&m_fs), QQmlEngine::CppOwnership);
    }

    // Whatever a picture file turned into since it was last shown, it is judged again as it is
    // read: only a small PNG is decoded, and as a PNG.
    void picturesAreShownOnlyAsSmallPngs_data()
    {
        // entry is passed to makeTree: a suffix of " |", " -> small.png" or "/" makes world.png a
        // pipe, a link or a folder instead of a plain file.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("shown");
        const QString file = QStringLiteral("world.png");
        const QByteArray small = Fakes::HostilePictures::png(QSize(8, 8));
        QTest::newRow("small PNG") << file << small << QSize(8, 8);
        QTest::newRow("PNG saying 16000") << file << Fakes::HostilePictures::png(QSize(16000, 16000)) << NO_PICTURE;
        QTest::newRow("PNG saying 0") << file << Fakes::HostilePictures::png(QSize(0, 8)) << NO_PICTURE;
        QTest::newRow("SVG named .png") << file << Fakes::HostilePictures::svg(16000, 100) << NO_PICTURE;
        QTest::newRow("JPEG named .png") << file << Fakes::HostilePictures::jpeg(16000) << NO_PICTURE;
        QTest::newRow("icon around a PNG")
            << file << Fakes::HostilePictures::iconAround(Fakes::HostilePictures::png(QSize(16000, 16000)))
            << NO_PICTURE;
        QTest::newRow("truncated PNG") << file << noisePng(QSize(64, 64)).left(200) << NO_PICTURE;
        // An empty but non-null array is written as a plain zero-byte file.
        QTest::newRow("empty") << file << QByteArray("") << NO_PICTURE;
        // A null content means no small.png is written for this row.
        QTest::newRow("named pipe") << file + QStringLiteral(" |") << QByteArray() << NO_PICTURE;
        // The link's target is a valid 8 by 8 PNG, yet nothing is shown: only the link itself is
        // judged.
        QTest::newRow("link to a small PNG") << file + QStringLiteral(" -> small.png") << small << NO_PICTURE;
        QTest::newRow("folder") << file + QLatin1Char('/') << QByteArray() << NO_PICTURE;
        // Cheap to decode: only the header check keeps it off a card.
        QTest::newRow("decodable PNG 5000 by 1") << file << noisePng(QSize(5000, 1)) << NO_PICTURE;
        using Fakes::HostilePictures::greyPng;
        using Fakes::HostilePictures::greyRows;
        QTest::newRow("grey PNG") << file << greyPng(QSize(4, 4), greyRows(QSize(4, 4))) << QSize(4, 4);
        // Megabytes of zeros after the only row would keep the picture reader inflating.
        QTest::newRow("more image data than its rows")
            << file << greyPng(QSize(1, 1), greyRows(QSize(1, 1)) + QByteArray(8 * 1024 * 1024, '\0'))
            << NO_PICTURE;
        QTest::newRow("less image data than its rows")
            << file << greyPng(QSize(4, 4), greyRows(QSize(4, 3))) << NO_PICTURE;
        // The 25 bytes after the 8-byte PNG signature are the header chunk: 4 length, 4 type, 13
        // data and 4 CRC bytes.
        const QByteArray header = small.mid(8, 25);
        QTest::newRow("a second header")
            << file << greyPng(QSize(8, 8), greyRows(QSize(8, 8)), header) << NO_PICTURE;
        QByteArray longChunk = greyPng(QSize(4, 4), greyRows(QSize(4, 4)));
        // Offset 33 is 8 signature bytes plus the 25-byte header, the first byte of the next
        // chunk's length; 0x7f there makes the length at least 0x7f000000.
        longChunk[33] = '\x7f'; // the image data's length, past the end of the file
        QTest::newRow("a chunk longer than the file") << file << longChunk << NO_PICTURE;
    }

    void picturesAreShownOnlyAsSmallPngs()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, content);
        QFETCH(QSize, shown);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("world.png"));
        // For example, "world.png" is plain, while "world.png -> small.png" holds a space and goes
        // to makeTree.
        const bool plain = !entry.contains(QLatin1Char(' ')) && !entry.endsWith(QLatin1Char('/'));
        QVERIFY(plain ? Fakes::writeFile(path, content) : Fakes::makeTree(tmp.path(), {entry}));
        // Only the link row is neither plain nor null here, so its target gets the PNG bytes.
        if (!plain && !content.isNull())
            QVERIFY(Fakes::writeFile(tmp.filePath(QStringLiteral("small.png")), content));
        // A null image has size 0 by 0, so a refusal compares equal to NO_PICTURE.
        QCOMPARE(request(path).size(), shown);
    }

    // Compressed text in a picture would inflate to megabytes each chunk, kept with the picture:
    // only what draws it is decoded.
    void picturesKeepNoText_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        using Fakes::HostilePictures::textBomb;
        QTest::newRow("zTXt before the data") << textBomb("zTXt") << QByteArray();
        QTest::newRow("zTXt after the data") << QByteArray() << textBomb("zTXt");
        QTest::newRow("compressed iTXt") << textBomb("iTXt") << QByteArray();
        QTest::newRow("tEXt") << Fakes::HostilePictures::pngChunk("tEXt", "Comment\0plain") << QByteArray();
    }

    void picturesKeepNoText()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("world.png"));
        const QSize size(4, 4);
        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::greyPng(size, Fakes::HostilePictures::greyRows(size),
                                                                       before, after)));
        // Either text chunk placement must still yield the 4 by 4 picture.
        const QImage picture = request(path);
        QCOMPARE(picture.size(), size);
        // No text keys shows that no text chunk was kept with the decoded image.
        QCOMPARE(picture.textKeys(), QStringList());
    }

    // What is decoded is the bytes handed over, never a file opened again.
    void aPictureIsDecodedFromTheBytesGiven()
    {
        QSize own;
        // A 16 by 16 box is covered by scaling 64 by 32 by max(16/64, 16/32) = 0.5, giving 32 by
        // 16; own gets the file's size.
        QCOMPARE(Fs::decodePicture(noisePng(QSize(64, 32)), QSize(16, 16), &own).size(), QSize(32, 16));
        QCOMPARE(own, QSize(64, 32));
        // SVG bytes are refused even when no size is asked for.
        QVERIFY(Fs::decodePicture(Fakes::HostilePictures::svg(8, 1), QSize(), &own).isNull());
    }

    // A picture shown once and then replaced keeps no trust: neither its time nor its size
    // stands for its content.
    void aReplacedPictureIsJudgedAgain_data() { Fakes::HostilePictures::addReplacementRows(); }

    void aReplacedPictureIsJudgedAgain()
    {
        QFETCH(QString, how);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("world.png"));
        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::png(QSize(8, 8))));
        // Remembered so the replacement can later carry an older time than the picture that was
        // shown.
        const QDateTime shownTime = QFileInfo(path).lastModified();
        QCOMPARE(request(path).size(), QSize(8, 8));
        // The rows' "how" says in what way the file becomes a huge picture.
        QVERIFY(Fakes::HostilePictures::replaceByHuge(path, how));
        QVERIFY(request(path).isNull());

        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::png(QSize(8, 8))));
        // Two hours (7200 s) before the first showing: an older time still leads to decoding, so
        // the content decides, not the time.
        QVERIFY(setModified(path, shownTime.addSecs(-7200)));
        QCOMPARE(request(path).size(), QSize(8, 8));
    }

    void onlyFileUrlsArePictures_data()
    {
        QTest::addColumn<QString>("id");
        // A bare path with no file scheme.
        QTest::newRow("a path") << "/world.png";
        QTest::newRow("a resource") << "qrc:/icons/project-thumb-default-icon.png";
        QTest::newRow("the network") << "http://127.0.0.1:1/world.png";
        QTest::newRow("empty") << "";
    }

    void onlyFileUrlsArePictures()
    {
        QFETCH(QString, id);
        Fs::PictureProvider provider;
        QSize size;
        // Every row must yield a null image, whatever the id.
        QVERIFY(provider.requestImage(id, &size, QSize()).isNull());
    }

    // A picture comes back no larger than asked, covering the size asked for, never enlarged.
    void aPictureComesAtTheSizeAsked_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("shown");
        // An invalid size asks for nothing, so the full 64 by 32 comes back.
        QTest::newRow("any size") << QSize() << QSize(64, 32);
        QTest::newRow("a box, covered") << QSize(16, 16) << QSize(32, 16);
        // Width only: 16/64 = 0.25, so 64 by 32 becomes 16 by 8.
        QTest::newRow("a width") << QSize(16, 0) << QSize(16, 8);
        // Height only: 8/32 = 0.25, again 16 by 8.
        QTest::newRow("a height") << QSize(0, 8) << QSize(16, 8);
        // A larger request is not met by enlarging; the file's own size comes back.
        QTest::newRow("larger than the picture") << QSize(640, 320) << QSize(64, 32);
    }

    void aPictureComesAtTheSizeAsked()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, shown);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("wide.png"));
        QVERIFY(Fakes::writeFile(path, noisePng(QSize(64, 32))));
        Fs::PictureProvider provider;
        QSize own;
        QCOMPARE(provider.requestImage(QUrl::fromLocalFile(path).toString(), &own, requested).size(), shown);
        QCOMPARE(own, QSize(64, 32));
        // The flag keeps decoding off the thread that asked for the picture.
        QVERIFY(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    }

    // The pages name a picture "image://picture/" and its file URL, whatever characters its
    // path holds.
    void anImageShowsAPictureByItsFileUrl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("plain") << "world.png" << IMAGE_READY;
        QTest::newRow("space and percent") << "my world %41%.png" << IMAGE_READY;
        // The file URL percent-encodes these characters, so the provider must recover the exact
        // path from the encoded id.
        QTest::newRow("hash and question mark") << "w#1?x=2.png" << IMAGE_READY;
        QTest::newRow("other scripts") << QString::fromUtf8("мир 世界.png") << IMAGE_READY;
        // huge.png alone gets a 16000 by 16000 header and is expected to fail.
        QTest::newRow("huge") << "huge.png" << IMAGE_ERROR;
    }

    void anImageShowsAPictureByItsFileUrl()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(name);
        QVERIFY(Fakes::writeFile(path, Fakes::HostilePictures::png(name == QLatin1String("huge.png")
                                                                       ? QSize(16000, 16000)
                                                                       : QSize(8, 8))));
        QQmlEngine engine;
        Fs::addPictureProvider(engine);
        QQmlComponent component(&engine);
        // As the pages name a picture (Pictures.js).
        component.setData("import QtQuick 2.15\n"
                          "Image {\n"
                          "    property url file\n"
                          "    asynchronous: true\n"
                          "    cache: false\n"
                          "    source: \"image://picture/\" + file\n"
                          "}\n",
                          QUrl());
        const std::unique_ptr<QObject> image(component.beginCreate(engine.rootContext()));
        QVERIFY2(image, qPrintable(component.errorString()));
        image->setProperty("file", QUrl::fromLocalFile(path));
        component.completeCreate();
        // Polls until the Image leaves the loading status, since loading is asynchronous.
        QTRY_VERIFY(image->property("status").toInt() != IMAGE_LOADING);
        QCOMPARE(image->property("status").toInt(), status);
        // An implicit width of 8 shows the picture was decoded at its own size.
        if (status == IMAGE_READY)
            QCOMPARE(image->property("implicitWidth").toInt(), 8);
    }

private:
    // A fresh provider per call, with no requested size; the reported own size is discarded.
    static QImage request(const QString &path)
    {
        Fs::PictureProvider provider;
        QSize size;
        return provider.requestImage(QUrl::fromLocalFile(path).toString(), &size, QSize());
    }

    // A PNG of random pixels: its data is as long as a picture of that size gets.
    static QByteArray noisePng(const QSize &size)
    {
        // Random 32-bit pixels leave PNG compression little to remove, so the data is about as
        // long as a picture of that size can be.
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, QRandomGenerator::global()->generate());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return buffer.data();
    }

    // The file is opened read-write because setFileTime works on an open file; false if opening or
    // setting fails.
    static bool setModified(const QString &path, const QDateTime &time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }
};

// QTEST_MAIN rather than the GUI-less variant, since the Image test needs QtQuick.
QTEST_MAIN(tst_FsQml)
#include "tst_fsqml.moc"
