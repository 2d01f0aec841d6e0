#pragma once

#include "HttpHeaders.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QUrl>

#include <ostream>

namespace Net {

// The next request id: a process-wide count modulo 256, so ids repeat after 256 requests and
// only match log lines and signals that lie close together.
quint64 nextId();

// One HTTP request as the program describes it; converted to Qt's form only when sent.
class Request
{
    Q_GADGET
    Q_PROPERTY(QUrl url READ getUrl CONSTANT)
    Q_PROPERTY(QByteArray body READ getBody CONSTANT)

public:
    explicit Request(QUrl url = {});

    QUrl getUrl() const { return url; }
    QByteArray getBody() const { return body; }

    HttpHeaders headers;
    quint64 id;
    QUrl url;
    QByteArray body;
};

// Compares headers, URL and body; the id is not compared.
bool operator==(const Request &lhs, const Request &rhs);
bool operator!=(const Request &lhs, const Request &rhs);

// A one-line debug form. Credentials never appear in it: the "Auth-Id" value and form bodies
// (which only the account requests send, with passwords and codes) are written as "<redacted>",
// and the address without its user, password and query.
std::ostream &operator<<(std::ostream &stream, const Request &request);

} // namespace Net

Q_DECLARE_METATYPE(Net::Request)
