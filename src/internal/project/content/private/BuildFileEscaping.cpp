#include "BuildFileEscaping.h"

#include <algorithm>

namespace Pr::Private {
namespace {

const QString MSBUILD_SPECIAL = QStringLiteral("%$@';?*");
const QString LISTABLE_MARKS = QStringLiteral(" _-.+,/@=");

} // namespace

QString escapeXml(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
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
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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
    const bool plain = std::all_of(relativePath.cbegin(), relativePath.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || LISTABLE_MARKS.contains(c);
    });
    return plain && !relativePath.startsWith(QLatin1Char('-')) && !relativePath.contains(QLatin1String("/-"));
}

QString escapeMakeWord(const QString &text)
{
    return escapeMakeValue(text).replace(QLatin1Char(' '), QLatin1String("\\ "));
}

QString cmakeListDirPath(const QString &relativePath)
{
    const QString path = QStringLiteral("${CMAKE_CURRENT_LIST_DIR}/") + relativePath;
    if (relativePath.contains(QLatin1Char(' ')))
        return QLatin1Char('"') + path + QLatin1Char('"');
    return path;
}

QString escapeQMakeEntry(const QString &entry)
{
    if (entry.contains(QLatin1Char(' ')))
        return QStringLiteral("$$quote(%1)").arg(entry);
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
        if (placeholders.isEmpty() || placeholders.contains(placeholder))
            value = escape(QString::fromUtf8(value)).toUtf8();
    }
    return pairs;
}

} // namespace Pr::Private
