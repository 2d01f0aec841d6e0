#pragma once

#include <rest/Types.h>

#include <network/HttpHeaders.h>

#include <QByteArray>

namespace Rest::Private {

// What a download does with a reply's body, given the bytes already in its file.
enum class BodyVerdict {
    Wait,    // no final status yet (a redirect is being followed)
    Write,   // the body continues the file, or starts a fresh one
    Restart, // the service sent the whole file to a range request: the file starts again
    Refuse,  // the body is not the file (an error page, a range that does not fit)
};

// A resumed download appends only a 206 reply whose "Content-Range" starts at the offset and names
// a place in a file; a fresh one takes any other success status. Nothing else ever reaches the
// file.
BodyVerdict judgeBody(qint64 offset, int httpCode, const QByteArray &contentRange);

// The body length that the reply announces; -1 when it announces none, or when the body is
// decoded on its way, so that the bytes delivered are not the bytes announced. The network layer
// may end a reply that was cut short without an error: this length is what tells. A 206 range of
// a file of known length announces the rest of the file from its first byte: an answer that brings
// less, by its range or by a connection closed early, leaves the file short. A body sent in
// chunks announces no length by its "Content-Length", which the chunks override.
qint64 announcedLength(int httpCode, const QByteArray &contentLength, const QByteArray &contentEncoding,
                       const QByteArray &contentRange, const QByteArray &transferEncoding);

// The length of the whole file that a 206 answer's "Content-Range" names; -1 for any other answer,
// and for a range of a file of unknown length ("/*").
qint64 wholeLengthOfRange(int httpCode, const QByteArray &contentRange);

// The validator that names the file an answer sends, as a later request may name it back
// ("If-Range"): its entity tag when that is a strong one, or else its modification date, or else
// its weak entity tag, which only compares; empty when it names none in a form a request may carry.
// A modification date names a file only when the answer's own "Date" (`date`) is a second or more
// after it: another file put in place within that second would bear the same.
QByteArray validatorOf(const QByteArray &entityTag, const QByteArray &lastModified, const QByteArray &date);

// Whether an answer's entity tag or modification date, of the kind of `validator`, names another
// file than `validator` does, or names none of that kind; false when `validator` is empty. A weak
// tag compares with either kind of tag, its weakness aside.
bool namesAnotherFile(const QByteArray &validator, const QByteArray &entityTag, const QByteArray &lastModified);

// The length of the whole file that a refusal of a range (416, "Content-Range: bytes */LENGTH")
// names; -1 for any other answer.
qint64 wholeLengthOfRefusedRange(int httpCode, const QByteArray &contentRange);

// Whether the reply declares a JSON body: an error answer of the service instead of the file.
bool isErrorBody(const QByteArray &contentType);

// The error that an error answer carries; NetworkError for a body that is no error envelope.
Error errorFromBody(const QByteArray &body);

} // namespace Rest::Private
