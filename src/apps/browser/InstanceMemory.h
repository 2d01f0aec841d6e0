#pragma once

#include "InstanceWire.h"

#include <QString>

#include <sys/types.h>

namespace App::Private {

// The key of the block of a name. It comes from the name alone: no file in a shared folder, which
// anyone may make or replace, enters it.
key_t blockKey(const QString &blockName);

// The block in System V shared memory and the semaphore that locks it, both under the block's key.
// Anyone on the machine can make objects under any key, so an object is used only when this user
// made it for this purpose: one that another user made or owns, that others may use, or that has
// another shape is someone else's and is left as it is. Every wait has a limit.
class InstanceMemory
{
public:
    InstanceMemory() = default;
    InstanceMemory(const InstanceMemory &) = delete;
    InstanceMemory &operator=(const InstanceMemory &) = delete;
    ~InstanceMemory();

    // Attaches to the block under the key, making it when there is none, and returns with it
    // locked; a block that no process was attached to is what a killed instance left, and starts
    // anew. False, with the reason in errorString(), when the objects under the key are not this
    // user's block or cannot be locked within the time.
    bool open(key_t key, int timeoutMs);
    bool isOpen() const { return m_block != nullptr; }
    InstanceBlock *block() const { return m_block; }

    bool lock(int timeoutMs);
    void unlock();
    // Detaches; the last process to leave removes the block and its semaphore.
    void close();

    QString errorString() const { return m_error; }

private:
    bool openLocked(key_t key);
    bool fail(const QString &reason);

    int m_semaphore = -1;
    int m_memory = -1;
    InstanceBlock *m_block = nullptr;
    QString m_error;
};

} // namespace App::Private
