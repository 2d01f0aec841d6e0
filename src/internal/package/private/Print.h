#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <string>

// Helpers of the records' debug printers: every value as 8-bit text.
namespace Pk::Private {

std::string printable(const QByteArray &bytes);
std::string printable(const QString &text);
std::string printable(const QUrl &url);
std::string printable(const QDate &date);

std::string joined(const QStringList &texts, const char *separator);
std::string joined(const QVector<QByteArray> &items, const char *separator);
std::string joined(const QVector<QUrl> &urls, const char *separator);

} // namespace Pk::Private
