/*
 * Turns raw text into the form each build-file format reads literally, one character at a time, so
 * that every character without a special meaning passes through unchanged. escapedValues applies
 * one of these escapes to the chosen replacement values of a filling. isListableName decides which
 * file names may go into any build-file list at all.
 */
#include "BuildFileEscaping.h"

#include <algorithm>

namespace Pr::Private {
namespace {

// escapeMsBuild writes each of these as "%" and its code in upper-case hex, e.g. "%" itself (0x25)
// becomes "%25".
const QString MSBUILD_SPECIAL = QStringLiteral("%$@';?*");
// The marks a word of a name may begin with; a word begins the name or follows "/" or a blank.
const QString WORD_START_MARKS = QStringLiteral("_.+,=");
// The marks that may follow inside a word, and the separators of words.
const QString WORD_MARKS = QStringLiteral(" -/@");

} // namespace

QString escapeXml(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    // toHtmlEscaped covers "&", "<", ">" and '"', so the apostrophe is replaced here as its own
    // entity.
    return escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

QString escapeMsBuild(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (MSBUILD_SPECIAL.contains(c))
            escaped += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper();
        else
            escaped += c;
    }
    return escaped;
}

QString escapeJsonString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // A quote or backslash gets a backslash in front of it; anything from 0x20 up is copied as
        // it is.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            escaped += QLatin1String("\\u")
                       + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString escapeMakeValue(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // An index loop, because the backslash case has to look at the next character: "a\#" gives
    // "a\$()\#" and "dir\" gives "dir\$()", while "a\b" is left alone.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Doubled so that make does not read it as the start of a variable reference.
        if (c == QLatin1Char('$')) {
            escaped += QLatin1String("$$");
        } else if (c == QLatin1Char('#')) {
            escaped += QLatin1String("\\#");
        } else if (c == QLatin1Char('\\')
                   && (i + 1 == text.size() || text.at(i + 1) == QLatin1Char('#'))) {
            // Make would take it as the line's continuation or as the escape of the "#".
            escaped += QLatin1String("\\$()");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

bool isListableName(QStringView relativePath)
{
    bool wordStart = true;
    for (const QChar c : relativePath) {
        // A word may open only with a letter, digit, mark or one of WORD_START_MARKS. "-", "@",
        // blank and "/" are allowed only inside a word, so "a-b" passes but "a/-b" fails at "-".
        const bool startsAWord = c.isLetterOrNumber() || c.isMark() || WORD_START_MARKS.contains(c);
        if (!startsAWord && (wordStart || !WORD_MARKS.contains(c)))
            return false;
        // After "/" or a blank the next character must open a new word, so "a//b" and "a  b" fail.
        // A trailing separator or an empty path leaves wordStart true, and 127 then returns false.
        wordStart = c == QLatin1Char('/') || c == QLatin1Char(' ');
    }
    return !wordStart;
}

QString escapeMakeWord(const QString &text)
{
    return escapeMakeValue(text).replace(QLatin1Char(' '), QLatin1String("\\ "));
}

QString cmakeListEntry(const QString &relativePath)
{
    // The path is expected to have passed isListableName, so a blank is the only character that
    // calls for the quotes.
    if (relativePath.contains(QLatin1Char(' ')))
        return QLatin1Char('"') + relativePath + QLatin1Char('"');
    return relativePath;
}

QString escapeQMakeEntry(const QString &entry)
{
    if (entry.contains(QLatin1Char(' ')))
        return QLatin1Char('"') + entry + QLatin1Char('"');
    return entry;
}

QString escapeQMakeValue(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('$'))
            escaped += QLatin1String("$${LITERAL_DOLLAR}");
        else if (c == QLatin1Char('#'))
            escaped += QLatin1String("$${LITERAL_HASH}");
        else if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\') + c;
        else
            escaped += c;
    }
    return escaped;
}

Replacements escapedValues(Replacements pairs,
                           const std::function<QString(const QString &)> &escape,
                           const QVector<QByteArray> &placeholders)
{
    for (auto &[placeholder, value] : pairs) {
        // An empty list escapes every value. Each value is decoded from UTF-8, escaped and encoded
        // again, and the caller's pairs stay untouched because they are taken by value.
        if (placeholders.isEmpty() || placeholders.contains(placeholder))
            value = escape(QString::fromUtf8(value)).toUtf8();
    }
    return pairs;
}

} // namespace Pr::Private
