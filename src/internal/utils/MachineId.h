#pragma once

#include <QByteArray>
#include <QString>

namespace Utils::Host {

// Where the facts about this computer are read; the real places unless a test says otherwise.
struct MachineFacts
{
    QString dmiFolder = QStringLiteral("/sys/class/dmi/id");
    QString drivePath = QStringLiteral("/dev/sda");
};

// A stable name of this computer: 32 upper-case z-base-32 characters of the SHA-1 digest of the
// system-information text. The facts are read on the first call only; the id then stays the same
// for the life of the process.
QByteArray getMachineId(const MachineFacts &facts = {});

// Product name, ABI, CPU architecture, CPU id, motherboard and disk serial, joined by ":".
// A fact that cannot be read leaves its field empty.
QString getSystemInfo(const MachineFacts &facts = {});

// The processor's feature flags and version signature as 16 upper-case hexadecimal digits.
QString getCpuId();

// Board name, board vendor and firmware vendor joined by ":"; unreadable ones are left out.
QString getMotherboardInfo(const MachineFacts &facts = {});

// The drive's serial number, blanks included; empty when the drive cannot be asked.
QString getHddInfo(const MachineFacts &facts = {});

} // namespace Utils::Host
