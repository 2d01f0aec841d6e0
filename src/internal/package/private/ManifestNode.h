#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <pugixml.hpp>

namespace Pk::Private {

// Reads the values of a manifest's child elements: each value is the character data of the first
// child element of that name, and an absent or empty element gives an empty value.
class ManifestNode {
public:
    explicit ManifestNode(pugi::xml_node node);

    ManifestNode child(const char *name) const;
    QByteArray attribute(const char *name) const;

    QByteArray bytes(const char *name) const;
    QString text(const char *name) const;
    QString trimmedText(const char *name) const;
    // Split at ",", empty parts dropped, then each part trimmed: a part of blanks stays, empty.
    QStringList commaList(const char *name) const;
    QUrl url(const char *name) const;
    // Only a four-digit year, month and day joined by hyphens; anything else gives a null date.
    QDate date(const char *name) const;
    Utils::OsType os(const char *name) const;
    qint32 integer(const char *name) const;
    qint64 int64(const char *name) const;
    quint64 uint64(const char *name) const;
    // False for an empty text, "0" or "false" in any case; true for any other text.
    bool flag(const char *name) const;

    // The values of every child element `item` of the container element `container`.
    QStringList textList(const char *container, const char *item) const;
    QVector<QByteArray> bytesList(const char *container, const char *item) const;
    QVector<QUrl> urlList(const char *container, const char *item) const;

    // The character data of the first child element, whatever its name.
    QByteArray firstElementBytes(const char *name) const;

private:
    const char *value(const char *name) const;

    pugi::xml_node m_node;
};

} // namespace Pk::Private
