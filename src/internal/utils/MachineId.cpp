/*
 * Derives a machine id from the OS name, ABI, CPU architecture, CPU signature, board and BIOS
 * names read from a DMI folder, and the drive serial number. The six facts are joined with colons,
 * hashed with SHA-1, z-base-32 encoded and upper-cased. A fact that cannot be read becomes an
 * empty string, so an id is still produced.
 */
#include "MachineId.h"

#include <base/ZBase32.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <array>

#include <fcntl.h>
#include <linux/hdreg.h>
#include <sys/ioctl.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace Utils::Host {
namespace {

// The drive identity record of HDIO_GET_IDENTITY and the place of its serial-number field.
constexpr std::size_t DRIVE_IDENTITY_SIZE = 512;
constexpr std::size_t SERIAL_OFFSET = 20;
constexpr int SERIAL_SIZE = 20;

QString utf8UpToNul(const char *data, int size)
{
    // qstrnlen stops at the first NUL or at size: a 20-byte serial field with no NUL keeps all 20
    // bytes.
    return QString::fromUtf8(data, static_cast<int>(qstrnlen(data, static_cast<uint>(size))));
}

QString readFact(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return utf8UpToNul(content.constData(), content.size());
}

QByteArray computeMachineId(const MachineFacts &facts)
{
    const QByteArray digest =
        QCryptographicHash::hash(getSystemInfo(facts).toUtf8(), QCryptographicHash::Sha1);
    // The 20-byte SHA-1 digest is 160 bits, exactly 32 z-base-32 characters.
    return ZBase32::Encode(digest).toUpper();
}

} // namespace

QByteArray getMachineId(const MachineFacts &facts)
{
    // Computed once per process from the first caller's facts; facts passed later are ignored.
    static const QByteArray machineId = computeMachineId(facts);
    return machineId;
}

QString getSystemInfo(const MachineFacts &facts)
{
    // One value per arg() call, as the id has always been computed: filling all six at once
    // would give another id on hosts whose facts contain a "%" sequence.
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(QSysInfo::prettyProductName())
        .arg(QSysInfo::buildAbi())
        .arg(QSysInfo::currentCpuArchitecture())
        .arg(getCpuId())
        .arg(getMotherboardInfo(facts))
        .arg(getHddInfo(facts));
}

QString getCpuId()
{
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Leaf 1; if it is unsupported, the registers stay 0. Off x86 the result is sixteen zeros.
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
#endif
    return QStringLiteral("%1%2")
        .arg(edx, 8, 16, QLatin1Char('0'))
        .arg(eax, 8, 16, QLatin1Char('0'))
        .toUpper();
}

QString getMotherboardInfo(const MachineFacts &facts)
{
    const QDir folder(facts.dmiFolder);
    QString info;
    for (const char *name : {"board_name", "board_vendor", "bios_vendor"})
        info += readFact(folder.filePath(QLatin1String(name)));
    // Files are joined without separators, so each trailing newline splits them: "B\n", "V\n",
    // "X\n" becomes "B:V:X" once the final newline is trimmed.
    return info.trimmed().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(':'));
}

QString getHddInfo(const MachineFacts &facts)
{
    const int fd = ::open(QFile::encodeName(facts.drivePath).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::array<char, DRIVE_IDENTITY_SIZE> identity{};
    // The descriptor is closed before the result is checked, so neither path leaks it.
    const bool answered = ::ioctl(fd, HDIO_GET_IDENTITY, identity.data()) == 0;
    ::close(fd);
    if (!answered)
        return {};
    return utf8UpToNul(identity.data() + SERIAL_OFFSET, SERIAL_SIZE);
}

} // namespace Utils::Host
