/*
 * Collects log messages through a process-wide Qt message handler that reaches the single live
 * capture via g_current and then forwards each message to the handler it replaced. Appends and
 * reads share m_mutex, so messages() hands out a copy, and texts() and softAsserts() filter that
 * copy without holding the lock.
 */
#include "LogCapture.h"

namespace Fakes {

namespace {

LogCapture *g_current = nullptr;

} // namespace

LogCapture::LogCapture()
{
    Q_ASSERT(!g_current);
    g_current = this;
    // The handler displaced here keeps receiving every message through handle() and is put back by
    // the destructor.
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_current = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&g_current->m_mutex);
        g_current->m_messages.append({type, QString::fromUtf8(context.category), text});
    }
    if (g_current->m_previous)
        g_current->m_previous(type, context, text);
}

QVector<LogCapture::Message> LogCapture::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}

QStringList LogCapture::texts(QtMsgType type, const QString &category) const
{
    QStringList result;
    for (const Message &message : messages()) {
        if (message.type == type && message.category == category)
            result.append(message.text);
    }
    return result;
}

QStringList LogCapture::softAsserts() const
{
    QStringList result;
    for (const Message &message : messages()) {
        // The same prefix that the pattern of expectSoftAssertion matches.
        if (message.type == QtDebugMsg && message.text.startsWith(QLatin1String("SOFT ASSERT: ")))
            result.append(message.text);
    }
    return result;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}

} // namespace Fakes
