#pragma once

// projectflow-child run by a test: started in a mode, run to its end or killed on a cue, and what
// it announced on its standard output.
#include <fakes/localservice/ProgramChild.h>

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace ProgramDriver {

// What a child announced, a line each.
class Announced
{
public:
    void read(QProcess &child) { m_lines << QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts); }
    bool contains(const QString &prefix) const { return !m_lines.filter(QRegularExpression('^' + prefix)).isEmpty(); }
    QStringList rows() const { return m_lines.filter(QRegularExpression(QStringLiteral("^row "))); }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};

class ProjectFlowChild
{
public:
    // The child's program, the mirror configuration it starts with, and the SDK of its requests;
    // `waitMs` bounds each run and each wait for a cue.
    ProjectFlowChild(QString program, QString mirrors, QByteArray sdkId, int waitMs)
        : m_program(std::move(program))
        , m_mirrors(std::move(mirrors))
        , m_sdkId(std::move(sdkId))
        , m_waitMs(waitMs)
    {}

    void start(QProcess &child, const QByteArray &mode, const QString &where,
               const QProcessEnvironment &extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PROJECTFLOW_MODE"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("PROJECTFLOW_LOCATION"), where);
        environment.insert(QStringLiteral("PROJECTFLOW_SDK"), QString::fromLatin1(m_sdkId));
        environment.insert(extra);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(m_program, {QStringLiteral("--config"), m_mirrors});
    }

    // Runs the child in the mode until it quits; what it announced.
    Announced run(const QByteArray &mode, const QString &where, const QProcessEnvironment &extra = {}) const
    {
        QProcess child;
        start(child, mode, where, extra);
        Announced announced;
        if (!child.waitForFinished(m_waitMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning() << "The child did not end well:" << child.exitCode();
            child.kill();
            child.waitForFinished();
            return announced;
        }
        announced.read(child);
        return announced;
    }

    // Starts the child in the mode and kills it, with its child programs, once `cut` holds.
    bool killWhen(const QByteArray &mode, const QString &where, const std::function<bool(const Announced &)> &cut,
                  const QProcessEnvironment &extra = {}) const
    {
        QProcess child;
        start(child, mode, where, extra);
        if (!child.waitForStarted())
            return false;
        Announced announced;
        const bool killed = Fakes::killChildWhen(child, [&] {
            announced.read(child);
            return cut(announced);
        }, m_waitMs);
        if (!killed)
            qWarning().noquote() << "The child ended first:" << announced.lines();
        return killed;
    }

private:
    QString m_program;
    QString m_mirrors;
    QByteArray m_sdkId;
    int m_waitMs;
};

} // namespace ProgramDriver
