/*
 * Serves package zip files from the data folder, with HTTP range support and test switches that
 * reshape the transfer. download checks the id, finds the file, applies a Replace switch through
 * the data store and computes the validators. It then answers 200 with the whole file, 206 with
 * one range, or 416 for a range that starts past the end. sendFile streams the bytes through a
 * content provider that reads one piece at a time and XORs each byte with the mask for the file's
 * replacement count. The provider can pause between pieces or stop after a set number of bytes.
 */
#include "DownloadHandlers.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <httplib.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace LocalService {

namespace {

// 256 KiB per read when no Throttle switch sets a piece size.
constexpr qint64 DEFAULT_PIECE = 262144;

// How the file is sent, as the switches of the call say.
struct TransferShape
{
    bool ignoreRange = false;
    bool replace = false;
    bool withoutValidators = false;
    qint64 piece = DEFAULT_PIECE;
    std::chrono::milliseconds pause{0};
    qint64 closeAfter = -1; // -1: never
};

// A later switch of the same kind overrides an earlier one. A Throttle of 0 bytes or fewer still
// sends one byte per piece. A negative CloseAfter is treated as 0, which ends the transfer before
// its first byte.
TransferShape shapeOf(const Call &call)
{
    TransferShape shape;
    if (!call.switches)
        return shape;
    for (const Switch &item : *call.switches) {
        switch (item.kind) {
        case Switch::Kind::IgnoreRange:
            shape.ignoreRange = true;
            break;
        case Switch::Kind::Throttle:
            shape.piece = std::max<qint64>(item.bytes, 1);
            shape.pause = item.wait;
            break;
        case Switch::Kind::CloseAfter:
            shape.closeAfter = std::max<qint64>(item.bytes, 0);
            break;
        case Switch::Kind::Replace:
            shape.replace = true;
            break;
        case Switch::Kind::WithoutValidators:
            shape.withoutValidators = true;
            break;
        default:
            break;
        }
    }
    return shape;
}

struct ByteRange
{
    qint64 first = 0;
    qint64 last = -1; // -1: to the end
};

// One range of "bytes=FIRST-" or "bytes=FIRST-LAST"; nothing for any other form, which the
// service then ignores as HTTP allows.
bool parseRange(const QByteArray &header, ByteRange *range)
{
    // Only a single range is accepted. Forms such as "bytes=0-99,200-" or the suffix range
    // "bytes=-500" fail, and the file is sent whole.
    static const QRegularExpression pattern(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    range->first = match.captured(1).toLongLong(&ok);
    if (!ok)
        return false;
    // An end before the start, as in "bytes=10-5", is rejected. An end past the file is clamped
    // later by download.
    range->last = match.captured(2).isEmpty() ? -1 : match.captured(2).toLongLong(&ok);
    return ok && (range->last < 0 || range->last >= range->first);
}

bool isPackageId(const QString &id)
{
    // The id must start with a letter, digit or underscore and may not contain "/", so it names
    // one file directly inside downloads/<kind>.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*$"));
    return pattern.match(id).hasMatch();
}

// What names the file served, as HTTP names it: an entity tag and a modification date, both of the
// file and the replacements made of it.
struct Validators
{
    QByteArray entityTag;
    QByteArray lastModified;
};

Validators validatorsOf(const QString &path, int replacements)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // The tag joins the inode, the size and the nanosecond modification time, all in hex, with the
    // replacement count. A Replace therefore changes the tag even though the file on disk is
    // untouched.
    const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // The date moves forward one second per replacement, so an If-Range carrying the old date no
    // longer matches.
    const QDateTime date = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec + replacements, Qt::UTC);
    return {QStringLiteral("\"%1-%2-%3-%4\"")
                .arg(qulonglong(status.st_ino), 0, 16)
                .arg(qlonglong(status.st_size), 0, 16)
                .arg(modified, 0, 16)
                .arg(replacements)
                .toLatin1(),
            QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1()};
}

struct Transfer
{
    QFile file;
    qint64 remaining = 0;
    qint64 sent = 0;
    // The XOR key applied to every byte read; 0 leaves the file unchanged.
    char mask = 0;
    TransferShape shape;
};

void sendFile(httplib::Response &response, const QString &path, qint64 first, qint64 length,
              const TransferShape &shape, int replacements)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->mask = replacementMask(replacements);
    transfer->file.setFileName(path);
    // If the file cannot be opened or the seek fails, the answer is 500 and no range headers are
    // set.
    if (!transfer->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !transfer->file.seek(first)) {
        Envelope::setHttpError(response, 500, Code::Unexpected, QStringLiteral("Cannot read the package"));
        return;
    }
    transfer->remaining = length;
    transfer->shape = shape;
    // Content-Length is the length being sent, which is the range length for a 206 answer, not the
    // file size.
    response.set_header("Content-Length", std::to_string(length));
    response.set_header("Accept-Ranges", "bytes");
    // Without a length of its own the provider is left alone by the server's range handling:
    // the range was applied here.
    response.set_content_provider("application/zip", [transfer](std::size_t, httplib::DataSink &sink) {
        if (transfer->remaining == 0) {
            sink.done();
            return true;
        }
        // The next piece is the smallest of three values: the piece size, the bytes still owed,
        // and (with CloseAfter) the bytes left before the cut. For example, piece 262144, 100000
        // remaining, and closeAfter 50000 with 40000 already sent give 10000.
        qint64 piece = std::min(transfer->shape.piece, transfer->remaining);
        if (transfer->shape.closeAfter >= 0)
            piece = std::min(piece, transfer->shape.closeAfter - transfer->sent);
        // Returning false ends the response early, so the client sees the connection end after
        // closeAfter bytes.
        if (piece <= 0)
            return false;
        if (transfer->shape.pause.count() > 0)
            std::this_thread::sleep_for(transfer->shape.pause);
        QByteArray data = transfer->file.read(piece);
        for (char &byte : data)
            byte ^= transfer->mask;
        // An empty read at end of file, or a failed write, also ends the transfer.
        if (data.isEmpty() || !sink.write(data.constData(), static_cast<std::size_t>(data.size())))
            return false;
        transfer->sent += data.size();
        transfer->remaining -= data.size();
        return true;
    });
}

void download(Call &call, const QString &kind)
{
    const QString id = call.query().queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    if (id.isEmpty()) {
        Envelope::setError(call.response, Code::RequiredParameter, QStringLiteral("id is required"));
        return;
    }
    // An id that fails the pattern gives an empty path, which gets the same 404 as a missing file.
    const QString path = isPackageId(id)
                             ? call.data.filePath(QStringLiteral("downloads/%1/%2.zip").arg(kind, id))
                             : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        Envelope::setError(call.response, Code::Unexpected, QStringLiteral("Package not found"), 404);
        return;
    }

    const qint64 size = info.size();
    const TransferShape shape = shapeOf(call);
    // Replace runs before the count and validators are read, so this response already uses the new
    // count.
    if (shape.replace)
        call.data.replace(path);
    const int replacements = call.data.replacements(path);
    const Validators validators = validatorsOf(path, replacements);
    // A range of another file than the one the client names is no rest of that: it gets the whole.
    const QByteArray ifRange = call.header("If-Range");
    // Without If-Range any range applies. With it, the header must equal the current ETag or
    // Last-Modified exactly.
    const bool sameFile = ifRange.isEmpty() || ifRange == validators.entityTag || ifRange == validators.lastModified;
    if (!shape.withoutValidators) {
        call.response.set_header("ETag", validators.entityTag.toStdString());
        call.response.set_header("Last-Modified", validators.lastModified.toStdString());
    }
    ByteRange range;
    // When a range cannot be honoured for any of these reasons, the whole file is sent with 200.
    if (shape.ignoreRange || !sameFile || !parseRange(call.header("Range"), &range)) {
        call.response.status = 200;
        sendFile(call.response, path, 0, size, shape, replacements);
        return;
    }
    if (range.first >= size) {
        Envelope::setHttpError(call.response, 416, Code::Unexpected,
                               QStringLiteral("Range not satisfiable"));
        call.response.set_header("Content-Range", QStringLiteral("bytes */%1").arg(size).toStdString());
        return;
    }
    // Open or overlong ends are clamped to the last byte. For example, size 1000 with
    // "bytes=900-5000" sends bytes 900 to 999, which is 100 bytes.
    const qint64 last = range.last < 0 ? size - 1 : std::min(range.last, size - 1);
    call.response.status = 206;
    call.response.set_header(
        "Content-Range", QStringLiteral("bytes %1-%2/%3").arg(range.first).arg(last).arg(size).toStdString());
    sendFile(call.response, path, range.first, last - range.first + 1, shape, replacements);
}

} // namespace

char replacementMask(int replacements)
{
    // The "| 1" makes the mask odd, and so nonzero, for any count above 0: one replacement gives
    // 0x5B, two give 0xB7. Zero replacements leave the bytes unchanged.
    return replacements == 0 ? char(0) : static_cast<char>((0x5B * replacements) | 1);
}

// Applies the same XOR as sendFile, so it gives the bytes sent for that count. Applying the same
// mask twice gives back the original bytes.
QByteArray replacedContents(QByteArray original, int replacements)
{
    const char mask = replacementMask(replacements);
    for (char &byte : original)
        byte ^= mask;
    return original;
}

void registerDownloadRoutes(Router &router)
{
    // The first capture picks the subfolder; for example, "/downloadAddon" reads
    // downloads/addon/<id>.zip.
    router.get("/download(Sdk|Demo|Addon|Doc|Browser|Asset|Sample|Template|Tool)", Access::SignedIn,
               [](Call &call) { download(call, call.captures.value(0).toLower()); });
}

} // namespace LocalService
