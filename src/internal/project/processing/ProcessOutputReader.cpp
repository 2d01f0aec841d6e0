/*
 * Turns a process's standard output and standard error into lines, each channel with its own
 * buffer, and emits lineRead once per complete line, also appending it to the log file that
 * setOutputFile opened. Bytes arrive through the readyRead signals into process_channel, which
 * reports every finished line and keeps an unterminated tail in the channel's buffer. flush drains
 * both channels and reports those tails as last lines. It runs when the process finishes and again
 * in the destructor.
 */
#include "ProcessOutputReader.h"

#include <project/Logging.h>

#include <base/SoftAssert.h>

#include <fs/ConfinedPath.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pr::Private {

ProcessOutputReader::ProcessOutputReader(QProcess &process, QObject *parent)
    : QObject(parent)
    , m_process(&process)
{
    // The function-local static registers Channel only once, so that it can pass through queued
    // signal connections.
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
    const QByteArray name = QFile::encodeName(path);
    // Opening through a link would write wherever it points; the log belongs at the path itself.
    if (QFileInfo(path).isSymLink())
        ::unlink(name.constData());
    // Never waits on a pipe or a device at the log's name, nor writes one: a regular file only.
    // One with a second name elsewhere is made anew, so that the other keeps its content.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Opened without O_TRUNC so that nothing is truncated before the checks below have passed.
    Fs::Descriptor fd(::open(name.constData(), flags, 0644));
    struct stat status {};
    // With st_nlink 2, for instance, truncating would empty the other name too. This name is
    // unlinked and made anew with O_EXCL, and if something takes the name in between, the open
    // fails and is reported below.
    if (fd.get() >= 0 && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1
        && ::unlink(name.constData()) == 0) {
        fd.reset(::open(name.constData(), flags | O_EXCL, 0644));
    }
    QString error;
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0)
        error = qt_error_string(errno);
    else if (!S_ISREG(status.st_mode))
        error = QStringLiteral("not a regular file");
    else if (::ftruncate(fd.get(), 0) != 0)
        error = qt_error_string(errno);
    else if (!m_log.open(fd.get(), QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        error = m_log.errorString();
    if (!error.isNull()) {
        qCWarning(log_cat).noquote() << "Can't open process output file" << path << ":" << error;
        return false;
    }
    // m_log now closes the descriptor (AutoCloseHandle), so Fs::Descriptor must give it up rather
    // than close it as well.
    fd.release();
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
    // m_process is a QPointer and is null once the process has been destroyed, for example before
    // the destructor's flush.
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
    // For the buffer "a\nbc\nd", the lines "a" and "bc" are reported, the first 5 bytes are
    // removed, and "d" waits for more.
    for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        report_line(channel, buffer.mid(start, end - start));
        start = end + 1;
    }
    buffer.remove(0, start);
}

void ProcessOutputReader::report_line(Channel channel, QByteArray bytes)
{
    // CRLF line ends come out the same as LF ones, in the log and in the signal.
    while (bytes.endsWith('\r'))
        bytes.chop(1);
    if (m_log.isOpen()) {
        m_log.write(bytes);
        m_log.write("\n");
    }
    // qstrnlen stops at the first NUL byte, so the signal drops everything from a NUL on, while
    // the log has already received every byte.
    emit lineRead(QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size())))),
                  channel);
}

void ProcessOutputReader::flush_channel(Channel channel)
{
    process_channel(channel);
    QByteArray &buffer = buffer_for(channel);
    if (buffer.isEmpty())
        return;
    // The buffer is cleared before reporting, so a flush reached again from a receiver of lineRead
    // finds nothing left and does not report the tail a second time.
    const QByteArray rest = buffer;
    buffer.clear();
    report_line(channel, rest);
}

} // namespace Pr::Private
