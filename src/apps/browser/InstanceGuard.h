#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFlags>
#include <QString>

namespace App {

namespace Private {
class InstanceGuardPrivate;
}

// The Qt application that runs once per user and program file. While it is constructed it finds
// out, through a shared-memory block and a local socket server that bear one name, whether another
// instance already runs: the first becomes the primary and listens; later ones become secondary
// instances that announce themselves to the primary and may send it one message.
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

    // Ends the process with code 0 when this is not the first instance and secondary instances
    // are not allowed, and with code 1 when the shared memory cannot be used.
    InstanceGuard(int &argc, char **argv, bool allowSecondary, Modes options, int timeoutMs);
    ~InstanceGuard() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // 0 for the primary, the count of secondary starts for a secondary.
    quint32 instanceId() const;
    qint64 primaryPid() const;
    QString primaryUser() const;
    QString currentUser() const;
    // The name of the block and of the local server, from the program's identity.
    QString blockName() const;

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
