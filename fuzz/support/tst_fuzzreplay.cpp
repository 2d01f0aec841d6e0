#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Feeds the reader of one fuzz target every seed and every input that once made it crash, so a
// mended crash stays mended in the normal test run, without clang. A crash ends the test here too.
class tst_FuzzReplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readerTakesInput_data()
    {
        QTest::addColumn<QString>("path");
        const QDir target(QStringLiteral(QUILLORY_FUZZ_DIR));
        for (const char *folder : {"corpus", "regressions"}) {
            const QDir inputs(target.filePath(QLatin1String(folder)));
            for (const QString &name : inputs.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                const QString path = inputs.filePath(name);
                QTest::newRow(qPrintable(target.relativeFilePath(path))) << path;
            }
        }
    }

    void readerTakesInput()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray input = file.readAll();

        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                                        static_cast<size_t>(input.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(tst_FuzzReplay)
#include "tst_fuzzreplay.moc"
