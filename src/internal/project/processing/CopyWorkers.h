#pragma once

#include <functional>

// The threads that copy the files of a project task.
namespace Pr::Private {

constexpr int MAXIMUM_COPY_WORKERS = 4;
// One per core the process may run on, at most MAXIMUM_COPY_WORKERS, unless set.
int copyWorkers();
// Fixes the workers of the project tasks made from now on, for tests and benchmarks that compare
// counts; 0 chooses by the cores again. Any thread.
void setCopyWorkers(int workers);

// Runs work(i) for each i from 0 up to count on up to `workers` threads, the calling one among
// them, each taking the next index in turn. Once stop() is true no further index is taken; an
// index taken runs to its end. Returns how many were taken: every index below it has run, no
// other has.
int shareAmongWorkers(int workers, int count, const std::function<void(int index)> &work,
                      const std::function<bool()> &stop = {});
// Runs work(i) for each i as above, each thread taking a run of the next indices at a time:
// files made side by side in one folder wait for each other on it, so the threads do better in
// folders of their own.
void shareInRuns(int workers, int count, const std::function<void(int index)> &work);
// How many indices each run takes in shareRuns.
int runLength(int workers, int count);
// The same handing each thread the whole run it takes, the indices from first up to end: work
// done for a run as a whole (one look at a folder, one write of the journal) is not done per index.
void shareRuns(int workers, int count, const std::function<void(int first, int end)> &work);

} // namespace Pr::Private
