/*
 * Reads the system's mount and lock tables, through a replaceable ISystemTables that defaults to
 * the /proc files, and finds which mount shows an open descriptor. The mount table is split into
 * Mount entries, and the descriptor's mount id comes from statx or, failing that, from its fdinfo.
 * That id selects the matching entry, whose "major:minor" field gives the device the tables name
 * the file by.
 */
#include "MountTable.h"

#include <QFile>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace Fs {

namespace {

// An unreadable file gives an empty array, which the callers take as an unknown or empty table.
QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TheSystemsTables final : public ISystemTables
{
public:
    QByteArray mountTable() const override { return readProcFile(QStringLiteral("/proc/self/mountinfo")); }
    QByteArray lockTable() const override { return readProcFile(QStringLiteral("/proc/locks")); }
};

// Null means the system's own tables; it is loaded once per call, so a table set meanwhile applies
// from the next call on.
std::atomic<const ISystemTables *> g_systemTables{nullptr};

const ISystemTables &systemTables()
{
    const ISystemTables *set = g_systemTables.load();
    return set ? *set : theSystemsTables();
}

// The table escapes a space, a tab, a new line and a backslash as three octal digits.
QString unescapedMountField(const QByteArray &field)
{
    QByteArray text;
    for (int i = 0; i < field.size(); ++i) {
        // A backslash followed by three more characters is read as an octal escape, so "a\040b"
        // becomes "a b"; one nearer the end is kept as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return QFile::decodeName(text);
}

QByteArray mountIdFromFdinfo(int descriptor)
{
    for (const QByteArray &line : readProcFile(QStringLiteral("/proc/self/fdinfo/%1").arg(descriptor)).split('\n')) {
        if (line.startsWith("mnt_id:"))
            return line.mid(int(sizeof "mnt_id:") - 1).trimmed();
    }
    return {};
}

} // namespace

const ISystemTables &theSystemsTables()
{
    static const TheSystemsTables tables;
    return tables;
}

void useSystemTables(const ISystemTables *tables)
{
    g_systemTables.store(tables);
}

QVector<Mount> readMountTable()
{
    QVector<Mount> found;
    for (const QByteArray &line : systemTables().mountTable().split('\n')) {
        // Fields are split on single spaces: 0 id, 2 device, 3 root, 4 point; shorter lines, such
        // as the empty one after the final newline, are skipped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5)
            found.append(Mount{fields[0], fields[2], unescapedMountField(fields[3]), unescapedMountField(fields[4])});
    }
    return found;
}

QByteArray readLockTable()
{
    return systemTables().lockTable();
}

QByteArray mountIdOf(int descriptor)
{
    if (descriptor < 0)
        return {};
    struct statx status {};
    // The call can succeed without filling the mount id, so the mask is checked too.
    if (::statx(descriptor, "", AT_EMPTY_PATH, STATX_MNT_ID, &status) == 0 && (status.stx_mask & STATX_MNT_ID))
        return QByteArray::number(quint64(status.stx_mnt_id));
    // A system older than statx's mount id lists it with the descriptor.
    return mountIdFromFdinfo(descriptor);
}

tl::optional<Mount> mountOf(const QVector<Mount> &table, int descriptor)
{
    const QByteArray id = mountIdOf(descriptor);
    if (id.isEmpty())
        return tl::nullopt;
    for (const Mount &mount : table) {
        if (mount.id == id)
            return mount;
    }
    return tl::nullopt;
}

tl::optional<dev_t> listedDeviceOf(int descriptor)
{
    const tl::optional<Mount> mount = mountOf(readMountTable(), descriptor);
    const QList<QByteArray> numbers = mount ? mount->device.split(':') : QList<QByteArray>();
    bool majorRead = false;
    bool minorRead = false;
    // "8:3" gives makedev(8, 3); a field that is not two decimal numbers leaves a read flag false
    // and gives none.
    const uint majorNumber = numbers.size() == 2 ? numbers[0].toUInt(&majorRead) : 0;
    const uint minorNumber = numbers.size() == 2 ? numbers[1].toUInt(&minorRead) : 0;
    if (!majorRead || !minorRead)
        return tl::nullopt;
    return makedev(majorNumber, minorNumber);
}

} // namespace Fs
