#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Fakes {

// Records every log message while it lives, from any thread, and passes it on to the handler that
// was installed before. One capture at a time.
class LogCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QVector<Message> messages() const;
    // The texts of one kind of message of one category, in order.
    QStringList texts(QtMsgType type, const QString &category) const;
    // The lines of failed soft assertions.
    QStringList softAsserts() const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable QMutex m_mutex;
    QVector<Message> m_messages;
    QtMessageHandler m_previous;
};

} // namespace Fakes
