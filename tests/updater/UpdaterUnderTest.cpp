// Updater as the tests run it, never installed: it reads faults to inject from the environment
// and pauses 1 ms between attempts.
//   UPDATER_FAULT=<kind>:<n>[,<kind>:<n>...]  kind: backup, replace, restore or remove fails the
//                                            n-th such operation; kill raises SIGKILL before the
//                                            n-th change on disk
//   UPDATER_RECOVER_ONLY=1                    end after recovering an interrupted run
//   UPDATER_IMMUTABLE=<path>                  the file at the absolute path counts as immutable,
//                                            for file systems without the flag
//   UPDATER_SYNC_RECORD=<file>                appends a line to the file before each call that
//                                            puts a change on the disk for good: "fsync <file>
//                                            <phase>", "rename <from> <to> <phase>" (the phase of
//                                            the journal in the file), "fsync-folder <path>" or
//                                            "syncfs <folder>"

#include <updater/Program.h>
#include <updater/Seam.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <csignal>
#include <map>

namespace {

class EnvironmentSeam : public Updater::Seam
{
public:
    EnvironmentSeam()
    {
        const QList<QByteArray> faults = qgetenv("UPDATER_FAULT").split(',');
        for (const QByteArray &fault : faults) {
            const QList<QByteArray> parts = fault.split(':');
            if (parts.size() != 2)
                continue;
            const int n = parts.at(1).toInt();
            if (parts.at(0) == "kill")
                m_killAt = n;
            else if (parts.at(0) == "backup")
                m_failAt[Updater::Operation::BackupCopy] = n;
            else if (parts.at(0) == "replace")
                m_failAt[Updater::Operation::Replacement] = n;
            else if (parts.at(0) == "restore")
                m_failAt[Updater::Operation::Restore] = n;
            else if (parts.at(0) == "remove")
                m_failAt[Updater::Operation::Removal] = n;
        }
    }

    void beforeChange() override
    {
        if (++m_changes == m_killAt)
            std::raise(SIGKILL);
    }

    bool fails(Updater::Operation operation) override
    {
        const auto failAt = m_failAt.find(operation);
        return ++m_count[operation] == (failAt == m_failAt.end() ? 0 : failAt->second);
    }

    std::chrono::milliseconds retryPause() const override { return std::chrono::milliseconds(1); }

    bool isImmutable(const QString &path) override
    {
        return path == qEnvironmentVariable("UPDATER_IMMUTABLE") || Seam::isImmutable(path);
    }

    bool recoverOnly() const override { return qEnvironmentVariableIsSet("UPDATER_RECOVER_ONLY"); }

    bool syncFile(int fd, const QString &path) override
    {
        record({"fsync", path, phaseIn(path)});
        return Seam::syncFile(fd, path);
    }

    bool renameOver(const QString &from, const QString &to, Updater::Files::Failure &failure) override
    {
        record({"rename", from, to, phaseIn(from)});
        return Seam::renameOver(from, to, failure);
    }

    bool syncFolderOf(const QString &path) override
    {
        record({"fsync-folder", path});
        return Seam::syncFolderOf(path);
    }

    bool syncFileSystem(const QString &path) override
    {
        record({"syncfs", path});
        return Seam::syncFileSystem(path);
    }

private:
    static QString phaseIn(const QString &journal)
    {
        QByteArray content;
        Updater::Files::readFile(journal, content);
        return QJsonDocument::fromJson(content).object().value(QLatin1String("phase")).toString();
    }

    // Opened for each line, so that a kill loses none.
    static void record(const QStringList &fields)
    {
        QFile file(qEnvironmentVariable("UPDATER_SYNC_RECORD"));
        if (!file.fileName().isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(fields.join(QLatin1Char(' ')).toLocal8Bit() + '\n');
    }

    int m_killAt = 0;
    int m_changes = 0;
    std::map<Updater::Operation, int> m_failAt;
    std::map<Updater::Operation, int> m_count;
};

} // namespace

int main(int argc, char *argv[])
{
    EnvironmentSeam seam;
    return Updater::run(argc, argv, seam);
}
