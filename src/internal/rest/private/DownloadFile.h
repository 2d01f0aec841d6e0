#pragma once

#include <rest/Types.h>

#include <tl/expected.hpp>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace Rest::Private {

// The destination file of one download. Writes go straight to the system, unbuffered, so that a
// full disk shows at the write that hit it.
class DownloadFile
{
public:
    using Result = tl::expected<void, IOError>;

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
    QFile m_file;
};

} // namespace Rest::Private
