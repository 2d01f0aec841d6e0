// Every text of the shell and of the QML pages is in every translation file, and translated in
// every language but English, whose file is complete by construction.
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QTest>

namespace {

// One message from a `.ts` file. An empty `file` marks a message that is obsolete, vanished or
// without any location; both `textsOf` and `isChecked` skip such messages.
struct Message
{
    QString context;
    QString source;
    QString file;
    QString translation;
    bool unfinished = false;
};

// lupdate names a message's file only where it changes from the message before.
QVector<Message> readMessages(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list. `everyTextIsTranslated` fails on that, and in
    // `filesHoldEveryTextOfTheSources` it leaves every source text missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<Message> messages;
    QXmlStreamReader xml(&file);
    // Both carry over from one message to the next: `context` comes from the enclosing context's
    // `name`, and `currentFile` from the last location that named a file.
    QString context;
    QString currentFile;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // A message is stored only at its end tag, once all its children have filled it in.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            // Each message starts with the current context and the last named file; its own
            // location may replace that file.
            message = Message{context, {}, currentFile, {}, false};
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("location")) {
            const QString located = xml.attributes().value(QLatin1String("filename")).toString();
            // A location without a filename keeps the last named file. For example, after
            // `filename="a.qml"`, a later location with only a line number leaves the message on
            // `a.qml`.
            if (!located.isEmpty())
                currentFile = located;
            if (message.file.isEmpty() || !located.isEmpty())
                message.file = currentFile;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            message.unfinished = type == QLatin1String("unfinished");
            // Clearing the file takes retired messages out of both tests, so a stale text is never
            // required or checked.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                message.file.clear();
            // Reads the text of child elements too, so a translation made of nested forms, such as
            // plural forms, is not read as empty.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // A parse error still yields a message that carries the error text under a non-empty file, so
    // `textsOf` counts it; the messages read before the error are kept.
    if (xml.hasError())
        messages.append(Message{QStringLiteral("<xml>"), xml.errorString(), QStringLiteral("src/"),
                                {}, true});
    return messages;
}

// The shell, the QML, and the project side's template names that the project dialogs show.
const char PROJECT_TEMPLATE_NAMES[] = "src/internal/project/BuildKeys.cpp";

bool isChecked(const QString &file)
{
    // Matches by substring, prefix or suffix of the location `lupdate` wrote. An empty file
    // matches none of the three and is never checked.
    return file.contains(QLatin1String("src/apps/browser/")) || file.startsWith(QLatin1String("../qml/"))
           || file.endsWith(QLatin1String(PROJECT_TEMPLATE_NAMES));
}

QSet<QString> textsOf(const QVector<Message> &messages)
{
    QSet<QString> texts;
    for (const Message &message : messages) {
        if (!message.file.isEmpty())
            texts.insert(message.context + QLatin1Char('|') + message.source);
    }
    return texts;
}

QStringList languages()
{
    // Unlike the rows of `everyTextIsTranslated`, this list includes `en`, so the English file is
    // still checked for holding every text.
    return {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("fr"),
            QStringLiteral("ar"), QStringLiteral("zh_cn")};
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        // One row per language from `languages()` except `en`.
        for (const char *code : {"ru", "de", "fr", "ar", "zh_cn"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        // The directory macro is joined to the literal at compile time, so code `de` reads
        // `<dir>/Quillory_de.ts`.
        const QString path = QStringLiteral(QUILLORY_L10N_DIR "/Quillory_%1.ts").arg(code);
        const QVector<Message> messages = readMessages(path);
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        QStringList missing;
        for (const Message &message : messages) {
            if (!isChecked(message.file))
                continue;
            // A translation of only whitespace counts as missing, just like one marked unfinished.
            if (message.unfinished || message.translation.trimmed().isEmpty())
                missing << QStringLiteral("%1: %2 (%3)").arg(message.context, message.source, message.file);
        }
        // All gaps are reported in one failure, one `context: source (file)` line each.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A text added to a page but never extracted would show in English whatever the language, and
    // the test above would not see it.
    void filesHoldEveryTextOfTheSources()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("Sources.ts"));
        QProcess lupdate;
        // The relative input paths and the relative locations written by `lupdate` are resolved
        // from the source root.
        lupdate.setWorkingDirectory(QStringLiteral(QUILLORY_SOURCE_DIR));
        lupdate.start(QStringLiteral(QUILLORY_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("relative"),
                       QStringLiteral("src/apps/browser"), QString::fromLatin1(PROJECT_TEMPLATE_NAMES),
                       QStringLiteral("qml"),
                       QStringLiteral("-ts"), extracted});
        // A run of more than two minutes fails the test.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QSet<QString> sources = textsOf(readMessages(extracted));
        // An empty extraction would make every translation file pass trivially.
        QVERIFY(!sources.isEmpty());

        for (const QString &code : languages()) {
            const QSet<QString> held =
                textsOf(readMessages(QStringLiteral(QUILLORY_L10N_DIR "/Quillory_%1.ts").arg(code)));
            // `QSet` has no order, so the missing texts are sorted to keep the failure message
            // stable.
            QStringList missing = (sources - held).values();
            missing.sort();
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("Quillory_%1.ts lacks (run the update_translations target):\n%2")
                                    .arg(code, missing.join(QLatin1Char('\n')))));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
