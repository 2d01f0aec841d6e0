#pragma once

#include <QByteArray>

#include <memory>

#include <sys/types.h>

// What a file holds, told in a few bytes: two files of the same digest hold the same bytes. The
// project tasks keep one of each file they place, so that a file copied, restored or touched since
// still reads as theirs where its content is what they placed. The digest tells content apart, as
// a build tool's does; it is no signature, and proves nothing against someone who makes files to
// meet it.
namespace Fs {

// The digest of the first `size` bytes of the open regular file, from its start, as 32 lower-case
// hexadecimal digits (XXH3, 128 bits); empty when fewer could be read. What the file grew by since
// is not read.
QByteArray contentDigest(int file, off_t size);

// The digest of the bytes, as contentDigest of a file holding them gives it.
QByteArray contentDigest(const QByteArray &content);

// The digest of bytes given piece by piece, as they pass through a copy: the same as contentDigest
// of a file holding them, a hole read as the zeros it holds.
class ContentDigester
{
public:
    ContentDigester();
    ~ContentDigester();
    ContentDigester(const ContentDigester &) = delete;
    ContentDigester &operator=(const ContentDigester &) = delete;

    void add(const char *bytes, size_t size);
    void addZeros(off_t size);
    // The digest of everything added; empty when it could not be taken.
    QByteArray result() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_failed = false;
};

// Whether the text is a digest as contentDigest writes it.
bool isContentDigest(const QByteArray &text);

} // namespace Fs
