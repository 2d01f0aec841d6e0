#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>

namespace Net {

// The header names that the program sets or reads by name.
enum class KnownHeader {
    ContentType,
    Range,
    RequestCode,
    BrowserVersion,
    Mirror,
    AuthId,
    UserAgent,
};

// Raw headers, one value per name. Names compare byte for byte, so "content-type" and
// "Content-Type" are two entries; the iteration order carries no meaning.
class HttpHeaders : public QHash<QByteArray, QByteArray>
{
public:
    void setHeader(const QByteArray &name, const QByteArray &value);
    void setHeader(KnownHeader header, const QByteArray &value);

    QByteArray getHeader(const QByteArray &name) const;
    QByteArray getHeader(KnownHeader header) const;

    bool containsHeader(const QByteArray &name) const;
    bool containsHeader(KnownHeader header) const;

    // The value of a field of a received answer, whose names a host may spell in any case.
    QByteArray fieldValue(const QByteArray &name) const;
};

} // namespace Net

Q_DECLARE_METATYPE(Net::HttpHeaders)
