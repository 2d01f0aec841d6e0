/*
 * Checks a resume point's validator before it is sent or compared.
 */
#include "ResumeFrom.h"

#include <algorithm>

namespace Rest {

bool isSendableValidator(const QByteArray &validator)
{
    // Only bytes 0x20 to 0x7E pass, so no control byte or line break enters a header.
    return !validator.isEmpty() && validator.size() <= MAX_VALIDATOR_SIZE && !validator.startsWith(' ')
           && std::all_of(validator.cbegin(), validator.cend(), [](char byte) { return byte >= 0x20 && byte <= 0x7E; });
}

bool isWeakValidator(const QByteArray &validator)
{
    return validator.startsWith("W/\"");
}

} // namespace Rest
