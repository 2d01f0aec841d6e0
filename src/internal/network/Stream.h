#pragma once

#include "HttpHeaders.h"

#include <QIODevice>
#include <QString>

namespace Net {

// One reply read while it arrives: its headers as soon as they come, its progress, and its body
// in pieces through the usual reads. The stream judges nothing; its owner reads the status and
// the error after `finished`.
class Stream : public QIODevice
{
    Q_OBJECT
    Q_PROPERTY(short httpCode READ getHttpCode CONSTANT)
    Q_PROPERTY(ushort errorCode READ getErrorCode CONSTANT)
    Q_PROPERTY(QString errorMessage READ getErrorMessage CONSTANT)

public:
    Stream(quint64 id, QObject *parent);

    const HttpHeaders &getHeaders() const { return headers; }
    quint64 getId() const { return id; }
    // 0 until the headers arrive.
    short getHttpCode() const { return static_cast<short>(httpCode); }
    // Set when the reply finishes; 0 means no error.
    ushort getErrorCode() const { return errorCode; }
    QString getErrorMessage() const { return errorMessage; }
    bool isFinished() const { return is_finished_; }

    bool isSequential() const override { return true; }

Q_SIGNALS:
    void headersReady();
    void finished();
    void downloadProgress(qint64 bytes_received, qint64 bytes_total);

protected:
    void setHttpCode(unsigned short code);
    void setError(unsigned short code, QString message);
    // Emits `finished` the first time only.
    void setFinished();

    HttpHeaders headers;

private:
    quint64 id;
    QString errorMessage;
    quint16 httpCode = 0;
    quint16 errorCode = 0;
    bool is_finished_ = false;
};

} // namespace Net
