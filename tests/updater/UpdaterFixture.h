#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// One temporary folder holding what a run of Updater needs, each below it: the installation
// "install", the update "update", the backup path "backup", the log folder "log", the working
// folder "work" and the folder "outside", which no run may change.
class UpdaterFixture
{
public:
    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus exitStatus = QProcess::CrashExit;
        QString standardOutput;
        QString standardError;
    };

    UpdaterFixture();
    ~UpdaterFixture();

    bool isValid() const;
    QString path(const QString &relative) const;
    QString install() const { return path(QStringLiteral("install")); }
    QString update() const { return path(QStringLiteral("update")); }
    QString backup() const { return path(QStringLiteral("backup")); }
    QString log() const { return path(QStringLiteral("log")); }
    QString work() const { return path(QStringLiteral("work")); }

    // The four options with this fixture's folders.
    QStringList arguments() const;
    // Runs the program in the working folder until it ends. `environment` adds "NAME=value"
    // entries; the stand-in program records its starts into `startRecord()`.
    Run run(const QString &program, const QStringList &arguments, const QStringList &environment = {}) const;
    Run run(const QString &program) const { return run(program, arguments()); }

    // For runs as an unprivileged user: as root, gives everything in the fixture to the user
    // "nobody" (UNPRIVILEGED_ID) and lets it pass through the folders above until the fixture
    // ends (the programs that the runs start outlive them); otherwise, where the tests already
    // run unprivileged, does nothing.
    bool giveToUnprivilegedUser();
    // Runs the program as that user: through setpriv when the tests run as root.
    Run runUnprivileged(const QString &program, const QStringList &arguments,
                        const QStringList &environment = {}) const;
    static constexpr int UNPRIVILEGED_ID = 65534;

    // Every message of every log in the log folder, in order, without the time.
    QStringList logMessages() const { return logMessagesIn(log()); }
    static QStringList logMessagesIn(const QString &folder);
    // The starts of the stand-in program, one "<version>|<working folder>|<arguments>" each.
    QStringList starts() const;
    QString startRecord() const { return path(QStringLiteral("starts.txt")); }
    // Whatever is left in the backup path.
    QStringList backupEntries() const;
    bool hasJournal() const;
    // The phase written in the journal, or empty.
    QString journalPhase() const;

    // Makes the installation and the update from `entries` (Fakes::makeTree), each with the
    // stand-in program: "old" installed, "new" in the update.
    bool makeTrees(const QStringList &installed, const QStringList &update) const;

    // The snapshot of a tree of `entries` (Fakes::makeTree) and the stand-in of `version`, built
    // aside under "expected".
    QStringList expectedSnapshot(const QStringList &entries, const QString &version) const;

    // Writes "browser2/Quillory" under the root: a shell script that records `version`.
    static bool makeStandIn(const QString &root, const QString &version);
    // Writes a file of `size` bytes, the same for the same size.
    static bool makeLargeFile(const QString &path, qint64 size = LARGE_FILE_SIZE);
    static constexpr qint64 LARGE_FILE_SIZE = 2 << 20;

private:
    QTemporaryDir m_dir;
    // Folders above the fixture opened for the unprivileged user, with their own modes.
    QList<QPair<QByteArray, uint>> m_opened;
};
