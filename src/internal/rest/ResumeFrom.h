#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <utility>

namespace Rest {

// Where a package download goes on from: the bytes its file holds, and what names the service's
// file that they began: its validator (its strong entity tag, or else its modification date, or
// else its weak entity tag, as the service named them; empty when it named none) and its length
// as the answer that began it announced (negative when it announced none), so that the rest comes
// only of that same file.
struct ResumeFrom
{
    // Implicit: a download from the first byte, or from a part file whose file has no validator,
    // which then comes whole.
    ResumeFrom(qint64 offset = 0, QByteArray validator = {}, qint64 length = -1)
        : offset(offset)
        , validator(std::move(validator))
        , length(length)
    {}

    qint64 offset;
    QByteArray validator;
    qint64 length;
};

// The most a validator may take.
constexpr int MAX_VALIDATOR_SIZE = 256;

// Whether a validator may go into a request as it stands: visible ASCII and spaces, within
// MAX_VALIDATOR_SIZE, neither empty nor starting with a space.
bool isSendableValidator(const QByteArray &validator);

// Whether a validator is a weak entity tag (W/"..."): it names a file only roughly, so no range is
// asked of it ("If-Range"), but an answer naming another tag is of another file.
bool isWeakValidator(const QByteArray &validator);

} // namespace Rest
