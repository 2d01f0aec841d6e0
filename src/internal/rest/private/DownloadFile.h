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

    // Whether the file exists, is a regular file and holds exactly `offset` bytes.
    bool holdsExactly(qint64 offset) const;

    // Opens for appending, or for writing from scratch, which empties an existing file.
    Result open(bool append);
    bool isOpen() const;
    // Empties the open file; writing goes on from its start.
    Result restart();
    Result write(const QByteArray &data);
    // Flushes and closes, so that a failure of the last write is seen.
    Result finish();
    void close();

private:
    QFile m_file;
};

} // namespace Rest::Private
