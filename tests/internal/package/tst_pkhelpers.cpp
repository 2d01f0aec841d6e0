/*
 * Table-driven checks of the package helpers: size rounding and saturating addition over quint64,
 * whether text is accepted as a single path component, given as bytes or as a string, and the user
 * messages that install and import errors map to. Each _data slot and its test slot share columns
 * by name through QFETCH.
 */
#include <package/Error.h>
#include <package/ErrorText.h>
#include <package/PackageSize.h>
#include <package/PathComponent.h>

#include <QTest>

#include <limits>

// Lets Pk::Error be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Pk::Error)

namespace {
// The ceiling that both size helpers saturate at instead of wrapping.
constexpr quint64 LARGEST = std::numeric_limits<quint64>::max();
}

class tst_PkHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundUpPackageSize_data();
    void roundUpPackageSize();
    void addPackageSizes_data();
    void addPackageSizes();
    void pathComponent_data();
    void pathComponent();
    void installErrorText_data();
    void installErrorText();
    void importErrorText_data();
    void importErrorText();
};

void tst_PkHelpers::roundUpPackageSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<quint64>("needed");

    QTest::newRow("0") << quint64(0) << quint64(0);
    QTest::newRow("1 truncated") << quint64(1) << quint64(1);
    // A tenth more, truncated: 10 gives 11, 999 gives 1098 rather than 1098.9, and 1 stays 1.
    QTest::newRow("10") << quint64(10) << quint64(11);
    QTest::newRow("999 truncated") << quint64(999) << quint64(1098);
    QTest::newRow("1000") << quint64(1000) << quint64(1100);
    // 5 GiB is 5368709120 bytes, and a tenth more is 5905580032.
    QTest::newRow("5 GiB") << quint64(5) * 1024 * 1024 * 1024 << quint64(5905580032);
    // At the top of the range the result must stay just under LARGEST, while the next input up
    // must saturate to it rather than wrap to a small value.
    QTest::newRow("largest that fits") << quint64(16769767339735954432ULL)
                                       << quint64(18446744073709549568ULL);
    QTest::newRow("first that does not fit") << quint64(16769767339735955456ULL) << LARGEST;
    QTest::newRow("largest") << LARGEST << LARGEST;
}

void tst_PkHelpers::roundUpPackageSize()
{
    QFETCH(quint64, bytes);
    QFETCH(quint64, needed);

    QCOMPARE(Pk::roundUpPackageSize(bytes), needed);
}

void tst_PkHelpers::addPackageSizes_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("uncompressedSize");
    QTest::addColumn<quint64>("sum");

    QTest::newRow("zero") << quint64(0) << quint64(0) << quint64(0);
    QTest::newRow("small") << quint64(300) << quint64(1200) << quint64(1500);
    QTest::newRow("exactly the largest") << LARGEST - 5 << quint64(5) << LARGEST;
    // A sum one past the ceiling clamps to LARGEST instead of wrapping to 0.
    QTest::newRow("one over the largest") << LARGEST - 5 << quint64(6) << LARGEST;
    QTest::newRow("both largest") << LARGEST << LARGEST << LARGEST;
}

void tst_PkHelpers::addPackageSizes()
{
    QFETCH(quint64, size);
    QFETCH(quint64, uncompressedSize);
    QFETCH(quint64, sum);

    QCOMPARE(Pk::addPackageSizes(size, uncompressedSize), sum);
    // The arguments are swapped so the result must not depend on their order.
    QCOMPARE(Pk::addPackageSizes(uncompressedSize, size), sum);
}

void tst_PkHelpers::pathComponent_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("safe");

    QTest::newRow("id") << QByteArray("brk_gantry_pro-2.19.1") << true;
    QTest::newRow("blanks and punctuation") << QByteArray("Basic samples (2.21)") << true;
    // Dots are refused only as the whole text: "." and ".." fail while "..hidden" and "..." pass.
    QTest::newRow("leading dots") << QByteArray("..hidden") << true;
    QTest::newRow("three dots") << QByteArray("...") << true;
    QTest::newRow("UTF-8 letters") << QByteArray("pack \xc3\xbc") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    QTest::newRow("slash") << QByteArray("a/b") << false;
    QTest::newRow("going up") << QByteArray("../../etc") << false;
    QTest::newRow("leading slash") << QByteArray("/etc") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    // The length is given so the NUL stays in the array; without it QByteArray would stop at the
    // NUL and the row would only test "ab".
    QTest::newRow("NUL inside") << QByteArray("ab\0cd", 5) << false;
    QTest::newRow("NUL at the end") << QByteArray("ab\0", 3) << false;
    QTest::newRow("line end") << QByteArray("a\nb") << false;
    QTest::newRow("tab") << QByteArray("a\tb") << false;
    QTest::newRow("escape") << QByteArray("a\x1b[2Jb") << false;
    QTest::newRow("DEL") << QByteArray("a\x7f") << false;
    // Bytes C2 85 are the UTF-8 form of a C1 control character, so control codes must be refused
    // beyond ASCII too.
    QTest::newRow("C1 control") << QByteArray("a\xc2\x85") << false;
}

void tst_PkHelpers::pathComponent()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, safe);

    QCOMPARE(Pk::isSafePathComponent(text), safe);
    // Both overloads must agree, and the text form is decoded with the explicit size so that
    // embedded NULs survive.
    QCOMPARE(Pk::isSafePathComponent(QString::fromUtf8(text.constData(), text.size())), safe);
}

void tst_PkHelpers::installErrorText_data()
{
    QTest::addColumn<Pk::Error>("error");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("folder unavailable") << Pk::Error::FolderUnavailable << quint64(0)
                                        << "Target installation folder is unavailable.";
    QTest::newRow("already queued") << Pk::Error::AlreadyQueued << quint64(0)
                                    << "The provided package is already installed.";
    // 1536 bytes is 1.5 times 1024, so the message shows 1.5 Kb.
    QTest::newRow("not enough space") << Pk::Error::NotEnoughSpace << quint64(1536)
                                      << "Required at least 1.5 Kb of free space.";
    // Errors with no install message map to an empty string, whatever the byte count.
    QTest::newRow("manifest not found") << Pk::Error::ManifestNotFound << quint64(10) << "";
    QTest::newRow("fetch failed") << Pk::Error::FetchFailed << quint64(10) << "";
}

void tst_PkHelpers::installErrorText()
{
    QFETCH(Pk::Error, error);
    QFETCH(quint64, bytes);
    QFETCH(QString, text);

    QCOMPARE(Pk::mapInstallPackageError(error, bytes), text);
}

void tst_PkHelpers::importErrorText_data()
{
    QTest::addColumn<Pk::Error>("error");
    QTest::addColumn<QString>("text");

    // Shared by the three errors that mean the file could not be read as a package.
    const QString broken = QStringLiteral("Invalid file format or the file is broken.");
    QTest::newRow("already exists") << Pk::Error::AlreadyExists
                                    << "A template with the same ID or filepath already exists.";
    QTest::newRow("manifest not found")
        << Pk::Error::ManifestNotFound
        << "Manifest file not found or is inaccessible. Please ensure the file exists and that "
           "you have the necessary permissions to access it.";
    QTest::newRow("invalid package") << Pk::Error::InvalidPackage << broken;
    QTest::newRow("unknown edition or type") << Pk::Error::UnknownEditionOrType << broken;
    QTest::newRow("parse error") << Pk::Error::ManifestParseError << broken;
    QTest::newRow("wrong OS") << Pk::Error::WrongOs
                              << "This template is intended for other Operating System.";
    // Errors with no import message map to an empty string, as NotEnoughSpace does here even
    // though it has an install message.
    QTest::newRow("wrong resource") << Pk::Error::WrongResource << "";
    QTest::newRow("invalid task record") << Pk::Error::InvalidTaskRecord << "";
    QTest::newRow("not enough space") << Pk::Error::NotEnoughSpace << "";
}

void tst_PkHelpers::importErrorText()
{
    QFETCH(Pk::Error, error);
    QFETCH(QString, text);

    // The kind word passed here appears in the AlreadyExists and WrongOs texts expected above.
    QCOMPARE(Pk::mapImportPackageError(error, QStringLiteral("template")), text);
}

QTEST_GUILESS_MAIN(tst_PkHelpers)
#include "tst_pkhelpers.moc"
