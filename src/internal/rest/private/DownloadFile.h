#pragma once

#include <rest/Types.h>

#include <tl/expected.hpp>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

namespace Rest::Private {

// The destination file of one download. Writes go straight to the system, unbuffered, so that a
// full disk shows at the write that hit it.
class DownloadFile
{
public:
    // The most one call to the system writes. A larger write has the system take the file's cache
    // in larger blocks of memory, which a virtual machine that hands free memory back to its host
    // must first fetch again: a gibibyte written a mebibyte at a time then cost up to five times
    // the processor time of the same written in these pieces.
    static constexpr qint64 WRITE_PIECE = 64 * 1024;
    using Result = tl::expected<void, IOError>;
    using WriteGate = std::function<void(const QString &path, qint64 bytes)>;

    // Runs `gate` on the writing thread before each write of the files made from now on, with the
    // bytes it writes, for tests that need a disk slower than the network; an empty one writes at
    // once again. Any thread.
    static void setWriteGate(WriteGate gate);

    explicit DownloadFile(QString path);

    // Opens for appending to the file there, or for writing from scratch, which empties an existing
    // file; a link in the file's place is not followed and fails, and so does a file with another
    // name besides (a hard link).
    Result open(bool append);
    // Whether the open file is a regular file and holds exactly `offset` bytes.
    bool holdsExactly(qint64 offset) const;
    bool isOpen() const;
    // Empties the open file; writing goes on from its start.
    Result restart();
    Result write(const QByteArray &data);
    // Flushes and closes, so that a failure of the last write is seen.
    Result finish();
    void close();

private:
    const QString m_path;
    const std::shared_ptr<const WriteGate> m_gate;
    QFile m_file;
};

} // namespace Rest::Private
