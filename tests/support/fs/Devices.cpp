/*
 * Lets tests of places and locks meet the devices in up to three ways. devicesMet and
 * devicesRowName give the data rows. While a RenumberedDevices lives, it is installed as the
 * system's tables and rewrites every device in the mount and lock tables by flipping one high bit
 * of the minor number, so the tables no longer agree with stat. Its constructor and destructor do
 * the installing and removing.
 */
#include "Devices.h"

#include <fs/MountTable.h>

#include <QList>
#include <QRegularExpression>

namespace Fakes {

namespace {

// Far from any minor number a machine gives out, so that no renumbered device is one stat gives.
constexpr uint RENUMBERED_MINOR_BIT = 0x80000;

QByteArray renumbered(uint major, uint minor, int base)
{
    // Hexadecimal parts are padded to two digits. For example, major 8 and minor 1 give "08:80001"
    // in base 16 and "8:524289" in base 10. XOR maps each minor to exactly one new number.
    const int width = base == 16 ? 2 : 1;
    return QByteArray::number(major, base).rightJustified(width, '0') + ':'
           + QByteArray::number(minor ^ RENUMBERED_MINOR_BIT, base).rightJustified(width, '0');
}

} // namespace

QVector<Devices> devicesMet(bool dependsOnTables)
{
    // A case that does not depend on the tables runs once, with the devices as shown.
    if (!dependsOnTables)
        return {Devices::AsShown};
    return {Devices::AsShown, Devices::Renumbered, Devices::OnBtrfs};
}

QString devicesRowName(const QString &name, Devices devices)
{
    QString how;
    switch (devices) {
    case Devices::AsShown:
        // For example, ("", AsShown) gives "devices as shown", ("copy", AsShown) gives "copy", and
        // ("copy", OnBtrfs) gives "copy; on btrfs".
        return name.isEmpty() ? QStringLiteral("devices as shown") : name;
    case Devices::Renumbered:
        how = QStringLiteral("devices renumbered in the tables");
        break;
    case Devices::OnBtrfs:
        how = QStringLiteral("on btrfs");
        break;
    }
    return name.isEmpty() ? how : name + QStringLiteral("; ") + how;
}

RenumberedDevices::RenumberedDevices(bool renumbered)
    : m_renumbered(renumbered)
{
    // The object installs itself only when asked, so the macro can always declare one and leave
    // the system's tables alone for other rows.
    if (m_renumbered)
        Fs::useSystemTables(this);
}

RenumberedDevices::~RenumberedDevices()
{
    if (m_renumbered)
        Fs::useSystemTables(nullptr);
}

// The third field of each line: "major:minor" in decimal.
QByteArray RenumberedDevices::mountTable() const
{
    // A line is kept unchanged when it has no third field, or when that field does not split into
    // exactly two parts at ':'.
    QList<QByteArray> lines = Fs::theSystemsTables().mountTable().split('\n');
    for (QByteArray &line : lines) {
        QList<QByteArray> fields = line.split(' ');
        const QList<QByteArray> device = fields.size() > 2 ? fields[2].split(':') : QList<QByteArray>();
        if (device.size() != 2)
            continue;
        fields[2] = renumbered(device[0].toUInt(), device[1].toUInt(), 10);
        line = fields.join(' ');
    }
    return lines.join('\n');
}

// The file of each lock as "major:minor:inode", the device in hexadecimal.
QByteArray RenumberedDevices::lockTable() const
{
    // Each match is rewritten with its device renumbered in hexadecimal and its inode kept as it
    // is.
    static const QRegularExpression file(QStringLiteral(R"(\b([0-9a-f]+):([0-9a-f]+):([0-9]+)\b)"));
    const QString table = QString::fromLatin1(Fs::theSystemsTables().lockTable());
    QString written;
    int from = 0;
    for (auto it = file.globalMatch(table); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one unchanged.
        written += table.midRef(from, match.capturedStart() - from);
        written += QString::fromLatin1(renumbered(match.captured(1).toUInt(nullptr, 16),
                                                  match.captured(2).toUInt(nullptr, 16), 16))
                   + QLatin1Char(':') + match.captured(3);
        from = match.capturedEnd();
    }
    // Appends the tail after the last match, or the whole table when nothing matched.
    written += table.midRef(from);
    return written.toLatin1();
}

} // namespace Fakes
