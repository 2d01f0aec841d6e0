#pragma once

#include <QByteArray>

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

// Whether the text is a digest as contentDigest writes it.
bool isContentDigest(const QByteArray &text);

} // namespace Fs
