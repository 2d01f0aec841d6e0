#include "ContentDigest.h"

#include <xxhash.h>

#include <algorithm>
#include <memory>

#include <cerrno>

#include <unistd.h>

namespace Fs {

namespace {

constexpr int DIGEST_DIGITS = 32;
// Large enough that a file of many megabytes takes few calls, small enough for a worker's stack.
constexpr size_t BLOCK = 64 * 1024;

QByteArray canonicalHex(XXH128_hash_t hash)
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, hash);
    return QByteArray(reinterpret_cast<const char *>(canonical.digest), int(sizeof(canonical.digest))).toHex();
}

struct StateDeleter
{
    void operator()(XXH3_state_t *state) const { XXH3_freeState(state); }
};

} // namespace

QByteArray contentDigest(int file, off_t size)
{
    // A digest some ten times faster than a cryptographic one: every file a creation places is
    // read for it, gigabytes of engine libraries among them, within the copy's own time.
    const std::unique_ptr<XXH3_state_t, StateDeleter> state(XXH3_createState());
    if (!state || XXH3_128bits_reset(state.get()) != XXH_OK)
        return {};
    char block[BLOCK];
    for (off_t read = 0; read < size;) {
        const ssize_t got = ::pread(file, block, size_t(std::min<off_t>(off_t(BLOCK), size - read)), read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || XXH3_128bits_update(state.get(), block, size_t(got)) != XXH_OK)
            return {};
        read += got;
    }
    return canonicalHex(XXH3_128bits_digest(state.get()));
}

QByteArray contentDigest(const QByteArray &content)
{
    return canonicalHex(XXH3_128bits(content.constData(), size_t(content.size())));
}

bool isContentDigest(const QByteArray &text)
{
    return text.size() == DIGEST_DIGITS && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace Fs
