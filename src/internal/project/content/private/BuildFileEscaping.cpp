#include "BuildFileEscaping.h"

#include <algorithm>

namespace Pr::Private {
namespace {

const QString CMAKE_SPECIAL = QStringLiteral(" ;()\"#$\\");

} // namespace

QString escapeXml(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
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
    QString escaped = text;
    escaped.replace(QLatin1Char('$'), QLatin1String("$$"));
    return escaped.replace(QLatin1Char('#'), QLatin1String("\\#"));
}

QString escapeMakeWord(const QString &text)
{
    return escapeMakeValue(text).replace(QLatin1Char(' '), QLatin1String("\\ "));
}

QString cmakeListDirPath(const QString &relativePath)
{
    const QString prefix = QStringLiteral("${CMAKE_CURRENT_LIST_DIR}/");
    const bool special = std::any_of(relativePath.cbegin(), relativePath.cend(),
                                     [](QChar c) { return CMAKE_SPECIAL.contains(c); });
    if (!special)
        return prefix + relativePath;
    QString escaped;
    for (const QChar c : relativePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('$'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('"') + prefix + escaped + QLatin1Char('"');
}

QString escapeQMakeEntry(const QString &entry)
{
    QString escaped;
    for (const QChar c : entry) {
        if (c == QLatin1Char('$'))
            escaped += QLatin1String("$${LITERAL_DOLLAR}");
        else if (c == QLatin1Char('#'))
            escaped += QLatin1String("$${LITERAL_HASH}");
        else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            escaped += QLatin1Char('\\') + c;
        else
            escaped += c;
    }
    if (entry.contains(QLatin1Char(' ')))
        return QStringLiteral("$$quote(%1)").arg(escaped);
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
