/*
 * Checks two helpers for desktop entries. desktopExecProgram turns a program path into an Exec
 * value, and desktopUrl turns text into a URL or refuses it. The Exec tests compare the exact
 * output for a few paths. They then pass every encoded path, with more arguments after it, through
 * firstExecArgument, which undoes the encoding, so each path must come back unchanged. The URL
 * table pairs each input with the expected URL, or with an empty optional where the text is
 * refused.
 */
#include <utils/private/DesktopText.h>

#include <QTest>

using Utils::Host::Private::desktopExecProgram;
using Utils::Host::Private::desktopUrl;

// Table columns and QFETCH can only hold the optional type once it is registered with the
// meta-type system.
Q_DECLARE_METATYPE(tl::optional<QString>)

namespace {

// Reads the first argument of an Exec value the way a desktop does: string escapes first, then
// quoting; "%%" is a literal "%". Gives a null text for a value that breaks the rules.
QString firstExecArgument(const QString &value)
{
    // First pass: a backslash must be followed by one of the five codes, and the pair becomes one
    // character. For example, backslash-s becomes a blank and two backslashes become one.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            unescaped += value[i];
            continue;
        }
        // A backslash at the very end has no code after it, so the whole value is rejected.
        if (++i == value.size())
            return {};
        const QChar next = value[i];
        const QString codes = QStringLiteral("snrt\\");
        const QString chars = QStringLiteral(" \n\r\t\\");
        if (!codes.contains(next))
            return {};
        // codes and chars line up index by index, so the position of the code picks the character
        // that replaces it.
        unescaped += chars[codes.indexOf(next)];
    }

    // Second pass: double quotes switch quoted mode on and off and are dropped, and the first
    // argument ends at the first unquoted blank.
    QString argument;
    bool quoted = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted && c == QLatin1Char('\\')) {
            if (++i == unescaped.size() || !QStringLiteral("\"`$\\").contains(unescaped[i]))
                return {};
            argument += unescaped[i];
        } else if (c == QLatin1Char('%')) {
            if (++i == unescaped.size() || unescaped[i] != QLatin1Char('%'))
                return {};
            argument += c;
        } else if (!quoted && QStringLiteral(" \t\n\"'\\><~|&;$*?#()`").contains(c)) {
            return c == QLatin1Char(' ') ? argument : QString();
        } else {
            argument += c;
        }
    }
    // A quote still open at the end is broken. Otherwise the whole text was one argument.
    return quoted ? QString() : argument;
}

} // namespace

class tst_DesktopText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("value");

        QTest::newRow("plain path stays as it is") << "/opt/quillory/bin/quillory" << "/opt/quillory/bin/quillory";
        // A blank inside the path forces the whole path into double quotes.
        QTest::newRow("blank") << "/opt/My Apps/quillory" << "\"/opt/My Apps/quillory\"";
        // A percent is doubled, but it does not force quoting on its own.
        QTest::newRow("percent") << "/opt/100%/quillory" << "/opt/100%%/quillory";
        // Trace: the expected text is "/opt/a\\$HOME/q" inside quotes. The first pass turns the
        // two backslashes into one, and the quoted pass then reads backslash-dollar as a plain
        // "$".
        QTest::newRow("dollar") << "/opt/a$HOME/q" << "\"/opt/a\\\\$HOME/q\"";
        // The expected value holds a backslash and "n", not a real line feed. The first pass of
        // reading turns that pair back into a line feed inside the quotes.
        QTest::newRow("line feed") << "/opt/a\nb/q" << "\"/opt/a\\nb/q\"";
        // One backslash in the path takes four in the value. The string-escape pass halves them to
        // two, and the quoted pass halves them again to one.
        QTest::newRow("backslash") << "/opt/a\\b/q" << "\"/opt/a\\\\\\\\b/q\"";
    }

    void execProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, value);

        QCOMPARE(desktopExecProgram(program), value);
    }

    void execProgramReadsBack_data()
    {
        QTest::addColumn<QString>("program");

        // The paths cover blanks, both quote kinds, shell characters, text that looks like field
        // codes, and control characters, each of which must survive the round trip.
        for (const char *path : {"/opt/quillory/quillory", "/home/a b/q", "/tmp/it's", "/tmp/\"quoted\"",
                                 "/tmp/a;rm -rf ~", "/tmp/$(id)`id`", "/tmp/%u %f %%", "/tmp/back\\slash",
                                 "/tmp/tab\there", "/tmp/cr\rlf\n", "/tmp/<>|&*?#()"})
            QTest::newRow(path) << QString::fromUtf8(path);
        // Non-ASCII letters have no escape and must pass through unchanged.
        QTest::newRow("non-ASCII") << QStringLiteral("/home/j\u00fcrgen/\u00e9t\u00e9/q");
    }

    void execProgramReadsBack()
    {
        QFETCH(QString, program);

        // The reader stops at the blank after the program, so the encoded program must end cleanly
        // there. An unquoted blank inside the path would cut it short, and the "%u" after it is
        // never reached.
        const QString value = desktopExecProgram(program) + QStringLiteral(" -- %u");
        QCOMPARE(firstExecArgument(value), program);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<tl::optional<QString>>("url");

        // A default-built optional holds no value and stands for refused text.
        const tl::optional<QString> refused;
        QTest::newRow("web page") << "https://example.com/notes?v=2#top" << tl::optional<QString>("https://example.com/notes?v=2#top");
        QTest::newRow("plain http") << "http://example.com" << tl::optional<QString>("http://example.com");
        // The scheme is expected in lower case in the result.
        QTest::newRow("scheme in capitals") << "HTTPS://example.com/a" << tl::optional<QString>("https://example.com/a");
        // A blank inside a web URL comes back percent-encoded as "%20".
        QTest::newRow("blank in a URL") << "https://example.com/a b" << tl::optional<QString>("https://example.com/a%20b");
        // Text starting with "/" is taken as an absolute path and becomes a file URL with an empty
        // host, hence the three slashes.
        QTest::newRow("folder") << "/opt/sdks/2.18" << tl::optional<QString>("file:///opt/sdks/2.18");
        // "#" and "?" are percent-encoded so they stay part of the file name and do not start a
        // fragment or query.
        QTest::newRow("path with blanks and marks")
            << "/home/u/My Docs/#1?.pdf" << tl::optional<QString>("file:///home/u/My%20Docs/%231%3F.pdf");
        // The leading "/" makes this a path, unlike the "-v" row below, which is refused as an
        // option.
        QTest::newRow("path beginning like an option") << "/-v" << tl::optional<QString>("file:///-v");
        QTest::newRow("file URL") << "file:///opt/a%20b" << tl::optional<QString>("file:///opt/a%20b");
        // The refused rows expect nothing back for options, relative paths, empty text, schemes
        // other than http, https and file, a web URL with no host, a file URL naming a host or
        // lacking an absolute path, and text that does not parse as a URL.
        QTest::newRow("option") << "-v" << refused;
        QTest::newRow("long option") << "--help" << refused;
        QTest::newRow("relative path") << "docs/index.html" << refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("other scheme") << "mailto:someone@example.com" << refused;
        QTest::newRow("script") << "javascript:alert(1)" << refused;
        QTest::newRow("own scheme") << "brakmorsdk://navigate?asset=A" << refused;
        QTest::newRow("web URL without host") << "https:///path" << refused;
        QTest::newRow("remote file URL") << "file://server/share/x" << refused;
        QTest::newRow("relative file URL") << "file:x" << refused;
        QTest::newRow("invalid URL") << "http://exa mple.com" << refused;
    }

    void urls()
    {
        QFETCH(QString, text);
        QFETCH(tl::optional<QString>, url);

        // Comparing optionals checks both whether a value is present and, if so, its text.
        QCOMPARE(desktopUrl(text), url);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopText)
#include "tst_desktoptext.moc"
