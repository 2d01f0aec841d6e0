#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFlags>
#include <QString>

namespace App {

namespace Private {
class InstanceGuardPrivate;
}

// The Qt application that runs once on a user's data. While it is constructed it finds out whether
// another instance already runs: the one that takes the locks in the user's configuration folder
// and in the user's data folder becomes the primary, holds them for its whole life and listens on
// a local socket; later starts become secondary instances that announce themselves to the primary
// and may send it one message. A start that can neither take the locks nor reach the primary is
// refused: it is to say so and end. A shared-memory block beside them counts the secondary starts.
class InstanceGuard : public QApplication
{
    Q_OBJECT
public:
    enum Mode {
        // The user name enters the block name, and only the same user may connect.
        PerUser = 1,
        // A secondary instance announces itself, and the primary emits instanceStarted.
        NotifySecondary = 4,
        OmitVersion = 8,
        OmitFilePath = 16,
    };
    Q_DECLARE_FLAGS(Modes, Mode)

    // Why a start that is not the primary reached none.
    enum class Refusal {
        None,
        // Another process holds the user's data, and no primary of it answers here.
        PrimaryOutOfReach,
        // The lock in the user's configuration folder cannot be made.
        ConfigurationNotLockable,
        // The lock in the user's data folder cannot be made.
        DataNotLockable,
        // A lock stands that this user can neither judge nor remove: an ended run left it where this
        // user cannot remove it, or this user may not open it.
        LockLeftOver,
        // Something else than a file stands where a lock belongs.
        LockNotAFile,
        // Another account holds the lock: in a folder that account may write, or on this user's own file.
        LockOfAnotherAccount,
    };

    // Ends the process with code 0 when this is not the first instance, secondary instances are
    // not allowed and the primary was reached.
    InstanceGuard(int &argc, char **argv, bool allowSecondary, Modes options, int timeoutMs);
    ~InstanceGuard() override;

    bool isPrimary() const;
    // Every start that is not the primary, a refused one too.
    bool isSecondary() const;
    Refusal refusal() const;
    // 0 for the primary, the count of secondary starts for a secondary (its process id when the
    // block that counts them cannot be used).
    quint32 instanceId() const;
    qint64 primaryPid() const;
    QString primaryUser() const;
    QString currentUser() const;
    // The name of the block and of the local server, from the program's identity and the user's
    // configuration folder.
    QString blockName() const;
    // The lock that kept this start from running, when it was refused for a lock.
    QString refusingLockPath() const;

    // Sends bytes to the primary and waits up to `timeoutMs` for them to be written; false in the
    // primary. The primary hands them over when this connection ends.
    bool sendMessage(const QByteArray &message, int timeoutMs);

Q_SIGNALS:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, const QByteArray &message);

private:
    friend class Private::InstanceGuardPrivate;
    Private::InstanceGuardPrivate *d;
};

} // namespace App

Q_DECLARE_OPERATORS_FOR_FLAGS(App::InstanceGuard::Modes)
