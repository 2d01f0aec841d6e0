#include "UpdaterFixture.h"

#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

UpdaterFixture::UpdaterFixture()
{
    // "backup" is not created here; its path is only passed as an option.
    for (const char *folder : {"install", "update", "log", "work", "outside"})
        QDir().mkpath(path(QLatin1String(folder)));
}

bool UpdaterFixture::isValid() const
{
    return m_dir.isValid();
}

QString UpdaterFixture::path(const QString &relative) const
{
    return m_dir.filePath(relative);
}

QStringList UpdaterFixture::arguments() const
{
    return {QStringLiteral("--browser-path"), install(), QStringLiteral("--update-path"), update(),
            QStringLiteral("--backup-path"),  backup(),  QStringLiteral("--log-path"),    log()};
}

UpdaterFixture::Run UpdaterFixture::run(const QString &program, const QStringList &arguments,
                                        const QStringList &environment) const
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QUILLORY_STANDIN_RECORD"), startRecord());
    for (const QString &entry : environment)
        variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    process.setWorkingDirectory(work());
    process.start(program, arguments);
    Run result;
    // After 120 s without an end, the Run keeps its defaults: exit code -1 and CrashExit.
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

UpdaterFixture::~UpdaterFixture()
{
    // This restores the original mode of each parent folder that giveToUnprivilegedUser opened.
    for (const auto &[name, mode] : qAsConst(m_opened))
        ::chmod(name.constData(), mode_t(mode));
}

bool UpdaterFixture::giveToUnprivilegedUser()
{
    // When not running as root, the tests already run unprivileged, so nothing needs to change.
    if (::geteuid() != 0)
        return true;
    // The isolated test folders above are the test's own (0700).
    for (QString folder = QFileInfo(m_dir.path()).path(); folder != QLatin1String("/");
         folder = QFileInfo(folder).path()) {
        const QByteArray name = QFile::encodeName(folder);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0)
            return false;
        // A folder others can already pass through is left alone and not recorded, so the
        // destructor leaves it as it is.
        if (status.st_mode & S_IXOTH)
            continue;
        if (::chmod(name.constData(), (status.st_mode & 07777) | S_IXOTH) != 0)
            return false;
        // Only the permission bits are kept, so the destructor can restore exactly what was there.
        m_opened.append({name, uint(status.st_mode & 07777)});
    }
    const QString id = QString::number(UNPRIVILEGED_ID);
    // -h changes symbolic links themselves rather than their targets, and -R covers the whole
    // tree. The result counts as success only when chown exits with 0.
    return QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-hR"), id + QLatin1Char(':') + id, m_dir.path()})
           == 0;
}

UpdaterFixture::Run UpdaterFixture::runUnprivileged(const QString &program, const QStringList &arguments,
                                                    const QStringList &environment) const
{
    if (::geteuid() != 0)
        return run(program, arguments, environment);
    const QString id = QString::number(UNPRIVILEGED_ID);
    // setpriv changes real and effective uid and gid to the unprivileged id and drops
    // supplementary groups before running the program with its own arguments.
    return run(QStringLiteral("setpriv"),
               QStringList{"--reuid=" + id, "--regid=" + id, QStringLiteral("--clear-groups"), QStringLiteral("--"),
                           program}
                   + arguments,
               environment);
}

QStringList UpdaterFixture::logMessagesIn(const QString &folder)
{
    // This matches the time prefix "[dd-dd-dddd hh:mm:ss.mmm] ", which is removed from each
    // message.
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] "));
    QStringList messages;
    // Logs are read in name order, so messages from several files come out in the order their
    // names sort.
    const QStringList logs = QDir(folder).entryList({QStringLiteral("browser_update_*.txt")}, QDir::Files, QDir::Name);
    for (const QString &log : logs) {
        const QString text = QString::fromLocal8Bit(Fakes::readFile(QDir(folder).filePath(log)));
        // A message may hold a line break of its own: lines without a time continue the one before.
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = stamp.match(line);
            if (match.hasMatch())
                messages.append(line.mid(match.capturedLength()));
            else if (!messages.isEmpty())
                messages.last() += QLatin1Char('\n') + line;
        }
    }
    return messages;
}

QStringList UpdaterFixture::starts() const
{
    // This returns an empty list when nothing has started yet; the empty lines between records are
    // skipped.
    return QString::fromLocal8Bit(Fakes::readFile(startRecord())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList UpdaterFixture::backupEntries() const
{
    return Fakes::listTree(backup());
}

bool UpdaterFixture::hasJournal() const
{
    return QFileInfo::exists(install() + QStringLiteral("/.update-journal"));
}

QString UpdaterFixture::journalPhase() const
{
    const QByteArray journal = Fakes::readFile(install() + QStringLiteral("/.update-journal"));
    return QJsonDocument::fromJson(journal).object().value(QStringLiteral("phase")).toString();
}

bool UpdaterFixture::makeTrees(const QStringList &installed, const QStringList &update) const
{
    // The trees are built in order and building stops at the first failure.
    return Fakes::makeTree(install(), installed) && makeStandIn(install(), QStringLiteral("old"))
           && Fakes::makeTree(this->update(), update) && makeStandIn(this->update(), QStringLiteral("new"));
}

QStringList UpdaterFixture::expectedSnapshot(const QStringList &entries, const QString &version) const
{
    const QString root = path(QStringLiteral("expected"));
    // Clearing the folder first keeps entries from an earlier call out of this snapshot.
    QDir(root).removeRecursively();
    const bool made = Fakes::makeTree(root, entries) && makeStandIn(root, version);
    // On failure this returns a single line that no real snapshot contains, so a comparison
    // against it fails visibly.
    return made ? Fakes::snapshotTree(root) : QStringList{QStringLiteral("cannot build the expected tree")};
}

bool UpdaterFixture::makeStandIn(const QString &root, const QString &version)
{
    const QString program = root + QStringLiteral("/browser2/Quillory");
    // Each run of the script appends "version|physical working folder|arguments"; pwd -P resolves
    // symbolic links in the path.
    const QByteArray script = "#!/bin/sh\nprintf '%s|%s|%s\\n' " + version.toUtf8()
                              + " \"$(pwd -P)\" \"$*\" >> \"$QUILLORY_STANDIN_RECORD\"\n";
    // The script is made executable for everyone, which is mode 0755.
    return Fakes::writeFile(program, script)
           && QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

bool UpdaterFixture::makeLargeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The file is written in 1 MiB blocks; the first byte of each block holds its block number so
    // blocks differ from one another.
    QByteArray block(1 << 20, 'q');
    for (qint64 written = 0; written < size; written += block.size()) {
        block[0] = char(written >> 20);
        // The last block is cut short to the remaining size. For 2 MiB this writes two full blocks
        // starting with 0 and 1, and a size of 0 leaves an empty file.
        if (file.write(block.constData(), qMin<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    return true;
}
