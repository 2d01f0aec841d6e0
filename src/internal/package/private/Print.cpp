/*
 * Converts Qt values to std::string for the records' stream printers; every path ends in printable
 * for QString, which uses the local 8-bit encoding.
 */
#include "Print.h"

namespace Pk::Private {

std::string printable(const QByteArray &bytes)
{
    return bytes.toStdString();
}

std::string printable(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

std::string printable(const QUrl &url)
{
    return printable(url.toDisplayString());
}

std::string printable(const QDate &date)
{
    // TextDate gives Qt's readable form; a null date gives an empty text.
    return printable(date.toString(Qt::TextDate));
}

std::string joined(const QStringList &texts, const char *separator)
{
    return printable(texts.join(QString::fromLatin1(separator)));
}

std::string joined(const QVector<QByteArray> &items, const char *separator)
{
    // QByteArrayList's join needs a QList, hence the copy.
    return printable(QList<QByteArray>(items.cbegin(), items.cend()).join(separator));
}

std::string joined(const QVector<QUrl> &urls, const char *separator)
{
    QStringList texts;
    texts.reserve(urls.size());
    for (const QUrl &url : urls)
        texts.append(url.toDisplayString());
    return joined(texts, separator);
}

} // namespace Pk::Private
