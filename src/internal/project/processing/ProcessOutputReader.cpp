#include "ProcessOutputReader.h"

#include <project/Logging.h>

#include <base/SoftAssert.h>

#include <QFileInfo>

namespace Pr::Private {

ProcessOutputReader::ProcessOutputReader(QProcess &process, QObject *parent)
    : QObject(parent)
    , m_process(&process)
{
    static const int registered = qRegisterMetaType<Channel>();
    Q_UNUSED(registered)
    BASE_ASSERT(process.processChannelMode() != QProcess::MergedChannels, );
    connect(&process, &QProcess::readyReadStandardOutput, this,
            [this] { process_channel(Channel::StandardOutput); });
    connect(&process, &QProcess::readyReadStandardError, this,
            [this] { process_channel(Channel::StandardError); });
    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &ProcessOutputReader::flush);
}

ProcessOutputReader::~ProcessOutputReader()
{
    flush();
    m_log.close();
}

bool ProcessOutputReader::setOutputFile(const QString &path)
{
    m_log.close();
    // Opening through a link would write wherever it points; the log belongs at the path itself.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    m_log.setFileName(path);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCWarning(log_cat).noquote() << "Can't open process output file" << path << ":"
                                     << m_log.errorString();
        return false;
    }
    return true;
}

void ProcessOutputReader::flush()
{
    flush_channel(Channel::StandardOutput);
    flush_channel(Channel::StandardError);
    if (m_log.isOpen())
        m_log.flush();
}

QByteArray ProcessOutputReader::read_all(Channel channel)
{
    if (!m_process)
        return {};
    return channel == Channel::StandardOutput ? m_process->readAllStandardOutput()
                                              : m_process->readAllStandardError();
}

QByteArray &ProcessOutputReader::buffer_for(Channel channel)
{
    return channel == Channel::StandardOutput ? m_output : m_error;
}

void ProcessOutputReader::process_channel(Channel channel)
{
    QByteArray &buffer = buffer_for(channel);
    buffer += read_all(channel);
    int start = 0;
    for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        report_line(channel, buffer.mid(start, end - start));
        start = end + 1;
    }
    buffer.remove(0, start);
}

void ProcessOutputReader::report_line(Channel channel, QByteArray bytes)
{
    while (bytes.endsWith('\r'))
        bytes.chop(1);
    if (m_log.isOpen()) {
        m_log.write(bytes);
        m_log.write("\n");
    }
    emit lineRead(QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size())))),
                  channel);
}

void ProcessOutputReader::flush_channel(Channel channel)
{
    process_channel(channel);
    QByteArray &buffer = buffer_for(channel);
    if (buffer.isEmpty())
        return;
    const QByteArray rest = buffer;
    buffer.clear();
    report_line(channel, rest);
}

} // namespace Pr::Private
