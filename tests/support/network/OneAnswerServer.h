#pragma once

#include <QByteArray>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

namespace Fakes {

// A loopback service that answers its first request with the given bytes, status line and headers
// included, and closes: answers that no well-behaved service gives, to the letter.
class OneAnswerServer : public QThread
{
public:
    explicit OneAnswerServer(QByteArray answer);
    ~OneAnswerServer() override;

    bool isListening() const { return m_port != 0; }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/sdks").arg(m_port)); }

private:
    static constexpr int patience = 30000;

    void run() override;

    const QByteArray m_answer;
    QSemaphore m_ready;
    quint16 m_port = 0;
};

} // namespace Fakes
