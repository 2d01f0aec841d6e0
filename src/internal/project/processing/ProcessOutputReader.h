#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QProcess>

namespace Pr::Private {

// Turns the output of a running process into whole lines, one signal each with its channel, and
// can copy every line into a log file. The reader, the process and the receivers of lineRead live
// in one thread; the owner calls flush after the process has finished.
class ProcessOutputReader : public QObject
{
    Q_OBJECT

public:
    enum class Channel {
        StandardOutput = 0,
        StandardError = 1,
    };
    Q_ENUM(Channel)

    // The process must keep its channels apart.
    explicit ProcessOutputReader(QProcess &process, QObject *parent = nullptr);
    ~ProcessOutputReader() override;

    // Opens the log file anew, truncated; a symbolic link at the path is replaced, never written
    // through. False, with a warning, when it cannot be opened: the lines still arrive.
    bool setOutputFile(const QString &path);
    // Reports what is still waiting, an unterminated last line included; harmless when repeated.
    void flush();

signals:
    void lineRead(QString line, Pr::Private::ProcessOutputReader::Channel channel);

private:
    QByteArray read_all(Channel channel);
    QByteArray &buffer_for(Channel channel);
    void process_channel(Channel channel);
    void report_line(Channel channel, QByteArray bytes);
    void flush_channel(Channel channel);

    QPointer<QProcess> m_process;
    QByteArray m_output;
    QByteArray m_error;
    QFile m_log;
};

} // namespace Pr::Private

Q_DECLARE_METATYPE(Pr::Private::ProcessOutputReader::Channel)
