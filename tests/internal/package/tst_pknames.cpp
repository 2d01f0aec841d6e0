/*
 * Checks three name helpers against fixed tables: computeSdkName builds a display name from a
 * package type and an edition, computeShortSdkName strips a leading prefix, and makeSamplesPackId
 * joins a pack name, version and platform into an id. Each check is a pair of slots. The _data
 * slot adds rows, and the other slot fetches each row and compares one call against it. The
 * empty-input check also requires a soft-assert debug message.
 */
#include <package/private/Names.h>

#include <QRegularExpression>
#include <QTest>

class tst_PkNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sdkName_data();
    void sdkName();
    void sdkNameOfEmptyText_data();
    void sdkNameOfEmptyText();
    void shortSdkName_data();
    void shortSdkName();
    void samplesPackId_data();
    void samplesPackId();
};

// The type is matched without regard to case, so "BIN_PRO" gives the Pro form. An edition is
// recognized only in lower case, so "CAIRN" comes out as given. Unknown types such as "src" or
// "Custom" appear verbatim before the edition. The last row requires "%1" and "%2" in the inputs
// to come out as literal text, not as substituted arguments.
void tst_PkNames::sdkName_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("name");

    QTest::newRow("bin") << QByteArray("bin") << QByteArray("tessel") << "BRAKMOR 2 Tessel";
    QTest::newRow("bin cairn") << QByteArray("bin") << QByteArray("cairn")
                               << "BRAKMOR 2 Cairn Research";
    QTest::newRow("bin CAIRN keeps capitals") << QByteArray("bin") << QByteArray("CAIRN")
                                              << "BRAKMOR 2 CAIRN";
    QTest::newRow("bin_pro") << QByteArray("bin_pro") << QByteArray("gantry")
                             << "BRAKMOR 2 Gantry Pro";
    QTest::newRow("BIN_PRO compared in lower case")
        << QByteArray("BIN_PRO") << QByteArray("gantry") << "BRAKMOR 2 Gantry Pro";
    QTest::newRow("evaluation") << QByteArray("evaluation") << QByteArray("revel")
                                << "BRAKMOR 2 Revel Evaluation Kit";
    QTest::newRow("bin_editor") << QByteArray("bin_editor") << QByteArray("orrery")
                                << "BRAKMOR 2 Editor for Orrery";
    QTest::newRow("bin_channel") << QByteArray("bin_channel") << QByteArray("cairn")
                                 << "BRAKMOR 2 Cairn Research Per-Channel";
    QTest::newRow("src, type as given") << QByteArray("src") << QByteArray("tessel")
                                        << "BRAKMOR 2 src Tessel";
    QTest::newRow("other type keeps its case") << QByteArray("Custom") << QByteArray("tessel")
                                               << "BRAKMOR 2 Custom Tessel";
    QTest::newRow("placeholders in texts stay text")
        << QByteArray("%2") << QByteArray("%1") << "BRAKMOR 2 %2 %1";
}

void tst_PkNames::sdkName()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, edition);
    QFETCH(QString, name);

    QCOMPARE(Pk::Private::computeSdkName(type, edition), name);
}

void tst_PkNames::sdkNameOfEmptyText_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("assertion");

    QTest::newRow("no type") << QByteArray() << QByteArray("tessel") << "!sdk_type.isEmpty()";
    QTest::newRow("no edition") << QByteArray("bin") << QByteArray() << "!edition.isEmpty()";
}

void tst_PkNames::sdkNameOfEmptyText()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, edition);
    QFETCH(QString, assertion);
    // ignoreMessage fails the test if the message never arrives. The assertion text is escaped so
    // its "!", "." and "()" match literally, while the file path and line number stay open
    // patterns.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^SOFT ASSERT: \"" + QRegularExpression::escape(assertion)
                                            + "\" in file .*Names\\.cpp, line \\d+$"));

    // Either input being empty must give an empty string, alongside the soft assert expected
    // above.
    QCOMPARE(Pk::Private::computeSdkName(type, edition), QString());
}

// The prefix is stripped only when the text starts with exactly "BRAKMOR 2" in capitals followed
// by at least one blank. All the blanks after it, tabs included, go too, and any other text is
// returned unchanged. For example, "BRAKMOR 2 " gives "".
void tst_PkNames::shortSdkName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");

    QTest::newRow("editor") << "BRAKMOR 2 Editor for Orrery" << "Editor for Orrery";
    QTest::newRow("several blanks") << "BRAKMOR 2 \t Gantry Pro" << "Gantry Pro";
    QTest::newRow("no blank after the prefix") << "BRAKMOR 2Gantry" << "BRAKMOR 2Gantry";
    QTest::newRow("prefix in lower case") << "brakmor 2 Gantry" << "brakmor 2 Gantry";
    QTest::newRow("prefix not at the start") << "New BRAKMOR 2 Gantry" << "New BRAKMOR 2 Gantry";
    QTest::newRow("prefix only") << "BRAKMOR 2 " << "";
    QTest::newRow("empty") << "" << "";
}

void tst_PkNames::shortSdkName()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);

    QCOMPARE(Pk::Private::computeShortSdkName(name), shortName);
}

// The version picks the id's form. Versions up to 2.20 give "samples_packbasic", while 2.21 and
// later give "samples_pack_basic". The minor number compares as a number, so "2.9" (9 < 20) takes
// the older form. Suffixes such as "-beta" or "_rc" stay in the id but do not change the choice.
// Text that is not a version, such as "v2.20" or empty, takes the newer form.
void tst_PkNames::samplesPackId_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("id");

    QTest::newRow("2.20") << QByteArray("2.20") << QByteArray("samples_packbasic2.20linux");
    QTest::newRow("2.9 compares as a number")
        << QByteArray("2.9") << QByteArray("samples_packbasic2.9linux");
    QTest::newRow("2.20.5.1-beta") << QByteArray("2.20.5.1-beta")
                                   << QByteArray("samples_packbasic2.20.5.1-betalinux");
    QTest::newRow("2.21") << QByteArray("2.21") << QByteArray("samples_pack_basic2.21linux");
    QTest::newRow("2.21_rc, suffix ignored")
        << QByteArray("2.21_rc") << QByteArray("samples_pack_basic2.21_rclinux");
    QTest::newRow("3.0") << QByteArray("3.0") << QByteArray("samples_pack_basic3.0linux");
    QTest::newRow("no version") << QByteArray("v2.20") << QByteArray("samples_pack_basicv2.20linux");
    QTest::newRow("empty") << QByteArray() << QByteArray("samples_pack_basiclinux");
}

void tst_PkNames::samplesPackId()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, id);

    // The rows show the pack name, version and platform joined with no separator between them.
    QCOMPARE(Pk::Private::makeSamplesPackId("basic", version, "linux"), id);
}

QTEST_GUILESS_MAIN(tst_PkNames)
#include "tst_pknames.moc"
