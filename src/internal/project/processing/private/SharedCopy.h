#pragma once

#include <QString>

namespace Pr::Private {

// A step whose copies a job's workers take together with those of the steps beside it. Its other
// work is done on the job's thread in queue order: what it makes ready before the copies of the
// steps taken together begin, what it records once they all ended.
class SharedCopy
{
public:
    // What the step writes at its destination.
    enum class Writes {
        // The file, or the folder and all below it.
        Entry,
        // The folder alone, made ready before any copy: the steps after it may write below it.
        Folder,
    };

    // Where the step reads and writes, for the job to take together only steps that are apart.
    struct Places
    {
        QString projectRoot;
        // The file or folder read, an absolute path; empty for a step that reads none.
        QString read;
        // Relative to the root.
        QString written;
        Writes writes = Writes::Entry;
    };

    explicit SharedCopy(Places places)
        : m_places(std::move(places))
    {
    }
    virtual ~SharedCopy() = default;

    const Places &places() const { return m_places; }
    // Makes the step ready on the job's thread; how many copies it then has.
    virtual int prepareCopies(int workers) = 0;
    // Any thread, each index once.
    virtual void copyAt(int index) = 0;
    // On the job's thread, once the copies ended.
    virtual void recordCopies() = 0;
    // Whether what the step made ready stays, so that once made ready the step is ended whole,
    // a cancel notwithstanding.
    virtual bool endsOncePrepared() const = 0;
    // Whether the steps after it may be taken with it, asked once it was made ready: not where its
    // record looks at more of the project than it writes.
    virtual bool letsOthersFollow() const { return true; }

private:
    Places m_places;
};

} // namespace Pr::Private
