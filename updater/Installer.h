#pragma once

#include "Args.h"
#include "Files.h"
#include "InstallationLock.h"
#include "Journal.h"
#include "Seam.h"

namespace Updater {

// Replaces the installed files with the update's, keeping a backup of every file that it
// replaces. Whatever fails, the installation ends as it was or wholly updated; a run killed on
// the way leaves a journal from which the next run brings the old tree back first.
class Installer
{
public:
    // The lock, when held, goes on to the program that a successful run starts.
    Installer(const Args &args, Seam &seam, InstallationLock *lock = nullptr);

    // Recovers what an earlier run left, then installs the update; the exit code. The log is open.
    int run();

private:
    // Ends a run that has not changed the installation: drops its backup and its journal.
    int abandon();
    bool recover();
    bool backupBrowser();
    bool updateBrowser();
    bool restoreBackup();
    void removeBackup();
    bool finish();
    bool setPhase(Journal::Phase phase);

    bool copyFile(const QString &source, const QString &target, bool copyFails, bool replacementFails);
    bool tryToCopyFile(const QString &source, const QString &target, const QString &shownTarget, bool fails);
    bool tryToReplace(const QString &from, const QString &to, bool fails);
    bool tryToRemoveFile(const QString &path, bool fails);
    void waitForFileToBeUnlocked();
    template <class Attempt>
    bool retry(Attempt attempt, bool fails, int code, Files::Failure &failure);

    QString installed(const QString &path) const;
    QString backedUp(const QString &path) const;
    QString fromUpdate(const QString &path) const;

    const Args &m_args;
    Seam &m_seam;
    InstallationLock *m_lock;
    Journal m_journal;
};

// True when a file can be created in the installation root.
bool checkRights(const Args &args);

// Starts the installed program detached in this program's working folder, with no arguments but
// the held lock, which it inherits so that the lock stays held across the hand-over.
void launchBrowser(const Args &args, InstallationLock *lock);

} // namespace Updater
