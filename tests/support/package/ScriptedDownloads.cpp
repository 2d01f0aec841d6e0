/*
 * Implements a REST client whose downloads come from memory. Each download call is recorded in
 * downloadCalls, checked the way the real client would be, and wrapped in a ScriptedResource whose
 * script is queued on that resource, so the caller holds the handle and can connect to it before
 * any progress or finish signal arrives. A ScriptedResource appends slices of its data to its
 * destination file and reports progress against its own data size. transfers keeps weak pointers,
 * so tests reach only transfers that still have an owner.
 */
#include "ScriptedDownloads.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace Fakes {

ScriptedResource::ScriptedResource(QString dstPath, QByteArray data, QByteArray validator)
    : Rest::Resource(std::move(dstPath), nullptr)
    , m_data(std::move(data))
    , m_validator(std::move(validator))
{}

void ScriptedResource::write(qint64 count)
{
    // mid clamps to what is left: with 100 bytes, 90 written and a count of 50 the piece is 10
    // bytes; past the end it is empty and progress is still emitted.
    const QByteArray piece = m_data.mid(static_cast<int>(m_written), static_cast<int>(count));
    QFile file(dstPath);
    // Append mode continues whatever the file holds; start() has already truncated it for a fresh
    // download.
    if (!file.open(QIODevice::Append) || file.write(piece) != piece.size()) {
        failIO(Rest::IOError::Unknown);
        return;
    }
    m_written += piece.size();
    // The data is the archive from the resume offset on, so resuming a 100-byte archive at 40
    // reports progress up to 60 of 60.
    Q_EMIT downloadProgress(m_written, m_data.size());
}

std::shared_ptr<ScriptedResource> ScriptedDownloads::lastTransfer() const
{
    return transfers.empty() ? nullptr : transfers.back().lock();
}

std::shared_ptr<Rest::Resource> ScriptedDownloads::downloadImage(QUrl url,
                                                                 const QString &destination)
{
    // Images are recorded with offset 0 and size -1, and always start from an empty destination.
    downloadCalls.append({"downloadImage", url.toEncoded(), destination, 0, -1, {}});
    QFile(destination).remove();
    return play(destination, image, imageScript);
}

std::shared_ptr<Rest::Resource> ScriptedDownloads::start(const char *operation,
                                                         const QByteArray &id,
                                                         const QString &destination,
                                                         const Rest::ResumeFrom &from, qint64 size)
{
    const qint64 offset = from.offset;
    downloadCalls.append({operation, id, destination, offset, size, from.validator});
    // The real client refuses to continue a part file that does not end where the resume begins.
    const QFileInfo part(destination);
    // A resume at 40 is refused when the part file is missing or holds, say, 39 or 41 bytes.
    if (offset > 0 && !(part.isFile() && part.size() == offset)) {
        auto refused = std::make_shared<ScriptedResource>(destination, QByteArray());
        transfers.push_back(refused);
        // The refusal is queued with empty data so the caller can connect before it fails.
        QMetaObject::invokeMethod(
            refused.get(), [raw = refused.get()] { raw->failIO(Rest::IOError::Unknown); },
            Qt::QueuedConnection);
        return refused;
    }
    // A fresh start creates or empties the file; the temporary QFile closes at the end of the
    // statement.
    if (offset == 0)
        QFile(destination).open(QIODevice::WriteOnly | QIODevice::Truncate);
    Script chosen = script;
    // The count is per package and post-incremented: the first download sees 0 and keeps the error
    // script, every later one sees at least 1 and completes.
    if (script == Script::NetworkErrorOnce && m_networkErrors[id]++ > 0)
        chosen = Script::Complete;
    // A package with no archive gets an empty array, so its file ends empty.
    return play(destination, archives.value(id).mid(static_cast<int>(offset)), chosen, validators.value(id));
}

std::shared_ptr<ScriptedResource> ScriptedDownloads::play(const QString &destination,
                                                          QByteArray data, Script script, QByteArray validator)
{
    auto transfer = std::make_shared<ScriptedResource>(destination, std::move(data), std::move(validator));
    transfers.push_back(transfer);
    // Queued on the transfer itself: a dropped handle takes its pending script along.
    QMetaObject::invokeMethod(
        transfer.get(),
        [raw = transfer.get(), script, partBytes = partBytes, unflushed = unflushedBytes] {
            switch (script) {
            case Script::Complete:
                raw->writeAll();
                raw->finishOk();
                break;
            // A held transfer never finishes on its own.
            case Script::Hold:
                raw->unflushed = unflushed;
                raw->write(partBytes);
                break;
            case Script::NetworkErrorOnce:
                raw->write(partBytes);
                raw->failNetwork();
                break;
            }
        },
        Qt::QueuedConnection);
    return transfer;
}

} // namespace Fakes
