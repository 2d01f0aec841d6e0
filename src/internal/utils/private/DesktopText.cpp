#include "DesktopText.h"

#include <QDir>
#include <QUrl>

namespace Utils::Host::Private {
namespace {

// Characters that make an Exec argument need quotes (the reserved ones, and a carriage return,
// which would otherwise end up bare in the command line), and those escaped inside quotes.
const QString RESERVED_IN_EXEC = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
const QString ESCAPED_IN_QUOTES = QStringLiteral("\"`$\\");

bool needsQuotes(const QString &argument)
{
    for (const QChar c : argument) {
        if (RESERVED_IN_EXEC.contains(c))
            return true;
    }
    return argument.isEmpty();
}

// Exec is a string value, so its own escapes come on top of the quoting.
QString escapeStringValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString desktopExecProgram(const QString &program)
{
    QString argument;
    for (const QChar c : program) {
        if (c == QLatin1Char('%'))
            argument += QLatin1Char('%'); // a lone "%" would start a field code
        else if (ESCAPED_IN_QUOTES.contains(c))
            argument += QLatin1Char('\\');
        argument += c;
    }
    if (needsQuotes(program))
        argument = QLatin1Char('"') + argument + QLatin1Char('"');
    return escapeStringValue(argument);
}

tl::optional<QString> desktopUrl(const QString &text)
{
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text).toString(QUrl::FullyEncoded);

    const QUrl url(text);
    if (!url.isValid())
        return tl::nullopt;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file") && url.host().isEmpty() && QDir::isAbsolutePath(url.path()))
        return QUrl::fromLocalFile(url.toLocalFile()).toString(QUrl::FullyEncoded);
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url.toString(QUrl::FullyEncoded);
    return tl::nullopt;
}

} // namespace Utils::Host::Private
