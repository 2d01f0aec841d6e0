// A program built on the single-instance guard, started as separate processes by
// tst_instanceguard. It prints its role, then, as the primary, what it hears until its standard
// input closes; as a secondary it sends the message it is given and ends; refused, it ends with 1.
// With Fakes::RENUMBERED_DEVICES_VARIABLE set, it reads the system's tables renumbered.
//   instance_helper <application name> <organisation name> [message]
#include <browser/InstanceGuard.h>
#include <fakes/fs/Devices.h>

#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

using App::InstanceGuard;

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::setOrganizationName(QString::fromLocal8Bit(argv[2]));
    const QByteArray message = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    const Fakes::RenumberedDevices renumbered(qEnvironmentVariableIsSet(Fakes::RENUMBERED_DEVICES_VARIABLE));

    InstanceGuard guard(argc, argv, true, InstanceGuard::PerUser | InstanceGuard::NotifySecondary,
                        1000);
    const char *role = guard.isPrimary() ? "primary"
                       : guard.refusal() == InstanceGuard::Refusal::None ? "secondary"
                                                                         : "refused";
    say(QStringLiteral("%1 %2 %3 %4")
            .arg(role)
            .arg(guard.instanceId())
            .arg(guard.blockName())
            .arg(guard.primaryPid()));

    if (guard.refusal() != InstanceGuard::Refusal::None)
        return 1;
    if (guard.isSecondary()) {
        if (!message.isEmpty())
            say(guard.sendMessage(message, 1000) ? "sent" : "not sent");
        return 0;
    }

    QObject::connect(&guard, &InstanceGuard::instanceStarted, [] { say("started"); });
    QObject::connect(&guard, &InstanceGuard::receivedMessage,
                     [](quint32 id, const QByteArray &bytes) {
                         say(QStringLiteral("message %1 %2").arg(id).arg(
                             QString::fromLatin1(bytes.toBase64())));
                     });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return guard.exec();
}
