/*
 * Saves and loads the JSON records of install and unzip tasks. Writers emit compact objects under
 * the keys below. Readers accept only a JSON object with its required paths set, returning
 * InvalidTaskRecord otherwise, and read numbers through saturating helpers so that hand-edited or
 * overlarge values stay in range.
 */
#include "TaskRecords.h"

#include <base/SoftAssert.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>

namespace Pk::Private {

namespace {

// Both record kinds use the keys name, dst_path and disk_space_usage.
constexpr char NAME[] = "name";
constexpr char ARCH_PATH[] = "arch_path";
constexpr char ARCH_CURR_BYTES[] = "arch_curr_bytes";
constexpr char ARCH_TOTAL_BYTES[] = "arch_total_bytes";
constexpr char ARCH_DECLARED_BYTES[] = "arch_declared_bytes";
constexpr char ARCH_BOUND_BYTES[] = "arch_bound_bytes";
constexpr char ARCH_VALIDATOR[] = "arch_validator";
constexpr char DST_PATH[] = "dst_path";
constexpr char STATE[] = "state";
constexpr char DISK_SPACE_USAGE[] = "disk_space_usage";
constexpr char ZIP_PATH[] = "zip_path";
constexpr char EXTRACTED_ENTRIES[] = "extracted_entries";
constexpr char CANCELLED[] = "cancelled";

// 2^63 exactly: every double at or above it does not fit in a signed 64-bit count.
constexpr double FIRST_TOO_LARGE = 9223372036854775808.0;

// The record may have been edited by hand: a number out of range saturates instead of being
// undefined, and anything that is not a number reads as 0.
qint64 readInt64(const QJsonValue &value)
{
    const double number = value.toDouble(0.0);
    if (number >= FIRST_TOO_LARGE)
        return std::numeric_limits<qint64>::max();
    if (number <= -FIRST_TOO_LARGE)
        return std::numeric_limits<qint64>::min();
    // Below 2^63 in magnitude the cast truncates toward zero, so 12.9 reads as 12.
    return static_cast<qint64>(number);
}

quint64 readUInt64(const QJsonValue &value)
{
    const qint64 number = readInt64(value);
    // Example: -5 reads as 0; a value at or above 2^63 saturates to the signed maximum, not the
    // unsigned one.
    return number < 0 ? 0 : static_cast<quint64>(number);
}

// Entry counts are saved as plain 32-bit numbers; a negative one would skip every entry.
quint64 readEntryCount(const QJsonValue &value)
{
    const int count = value.toInt();
    // toInt gives 0 for a missing or non-integer value, so such counts start again from 0.
    return count < 0 ? 0 : static_cast<quint64>(count);
}

qint64 toJsonCount(quint64 count)
{
    // Counts above the signed maximum are written as that maximum, which the readers map back to
    // the same maximum.
    return count > static_cast<quint64>(std::numeric_limits<qint64>::max())
               ? std::numeric_limits<qint64>::max()
               : static_cast<qint64>(count);
}

} // namespace

QByteArray writeInstallData(const InstallData &data)
{
    QJsonObject obj;
    obj[NAME] = data.name;
    obj[ARCH_PATH] = data.archPath;
    obj[ARCH_CURR_BYTES] = data.archCurrBytes;
    obj[ARCH_TOTAL_BYTES] = data.archTotalBytes;
    obj[ARCH_DECLARED_BYTES] = data.archDeclaredBytes;
    obj[ARCH_BOUND_BYTES] = data.archBoundBytes;
    // An empty validator is left out; reading a record without the key gives an empty validator
    // again.
    if (!data.archValidator.isEmpty())
        obj[ARCH_VALIDATOR] = QString::fromUtf8(data.archValidator);
    obj[DST_PATH] = data.dstPath;
    obj[STATE] = data.state;
    obj[DISK_SPACE_USAGE] = toJsonCount(data.diskSpaceUsage);
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

Result<InstallData> readInstallData(const QByteArray &bytes)
{
    const QJsonDocument doc_js = QJsonDocument::fromJson(bytes);
    // Unparsable bytes or a non-object document trip the soft assertion and yield
    // InvalidTaskRecord.
    BASE_ASSERT(doc_js.isObject(), return tl::make_unexpected(Error::InvalidTaskRecord));
    const QJsonObject obj = doc_js.object();

    InstallData data;
    data.name = obj[NAME].toString();
    const QString arch_fpath = obj[ARCH_PATH].toString();
    // A missing or empty archive or destination path rejects the record; the name may be empty.
    BASE_ASSERT(!arch_fpath.isEmpty(), return tl::make_unexpected(Error::InvalidTaskRecord));
    data.archPath = arch_fpath;
    data.archCurrBytes = readInt64(obj[ARCH_CURR_BYTES]);
    data.archTotalBytes = readInt64(obj[ARCH_TOTAL_BYTES]);
    // Records of older versions lack it.
    data.archDeclaredBytes = obj.contains(ARCH_DECLARED_BYTES) ? readInt64(obj[ARCH_DECLARED_BYTES]) : -1;
    data.archBoundBytes = obj.contains(ARCH_BOUND_BYTES) ? readInt64(obj[ARCH_BOUND_BYTES]) : -1;
    data.archValidator = obj[ARCH_VALIDATOR].toString().toUtf8();
    const QString dst_path = obj[DST_PATH].toString();
    BASE_ASSERT(!dst_path.isEmpty(), return tl::make_unexpected(Error::InvalidTaskRecord));
    data.dstPath = dst_path;
    // A missing state reads as 0.
    data.state = obj[STATE].toInt();
    data.diskSpaceUsage = readUInt64(obj[DISK_SPACE_USAGE]);
    return data;
}

QByteArray writeUnzipData(const UnzipData &data)
{
    QJsonObject obj;
    obj[NAME] = data.name;
    obj[ZIP_PATH] = data.zipPath;
    obj[DST_PATH] = data.dstPath;
    obj[EXTRACTED_ENTRIES] = toJsonCount(data.extractedEntries);
    obj[DISK_SPACE_USAGE] = toJsonCount(data.diskSpaceUsage);
    // The flag is written only when true; readers treat a missing key as false.
    if (data.cancelled)
        obj[CANCELLED] = true;
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

Result<UnzipData> readUnzipData(const QByteArray &bytes)
{
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    BASE_ASSERT(json.isObject(), return tl::make_unexpected(Error::InvalidTaskRecord));
    const QJsonObject obj = json.object();

    UnzipData data;
    data.name = obj[NAME].toString();
    data.zipPath = obj[ZIP_PATH].toString();
    data.dstPath = obj[DST_PATH].toString();
    data.extractedEntries = readEntryCount(obj[EXTRACTED_ENTRIES]);
    data.diskSpaceUsage = readUInt64(obj[DISK_SPACE_USAGE]);
    data.cancelled = obj[CANCELLED].toBool(false);
    // Unlike readInstallData, the unzip record also requires a name.
    if (data.name.isEmpty() || data.zipPath.isEmpty() || data.dstPath.isEmpty())
        return tl::make_unexpected(Error::InvalidTaskRecord);
    return data;
}

bool isCancelledUnzip(const QByteArray &bytes)
{
    // Unparsable bytes give an empty object, so the answer is false rather than an error.
    return QJsonDocument::fromJson(bytes).object().value(CANCELLED).toBool(false);
}

QString idToKey(const QByteArray &id)
{
    // The explicit size keeps any zero bytes of the id; keyToId encodes back as UTF-8, so ids that
    // are valid UTF-8 come back unchanged.
    return QString::fromUtf8(id.constData(), id.size());
}

QByteArray keyToId(const QString &key)
{
    return key.toUtf8();
}

} // namespace Pk::Private
