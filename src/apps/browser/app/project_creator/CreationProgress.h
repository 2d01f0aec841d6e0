#pragma once

#include <QtGlobal>

namespace App {

// One report of a project request's bar. The prerequisites take the share T of T + 100, T being
// their pipeline's total (200 for each package that has to be downloaded and unpacked); the
// project task takes the remaining 100.
struct CreationProgress
{
    int current = 0;
    int total = 0;
};

inline bool operator==(const CreationProgress &lhs, const CreationProgress &rhs)
{
    return lhs.current == rhs.current && lhs.total == rhs.total;
}

// While the prerequisites run: a whole percent of 100.
CreationProgress prerequisiteProgress(uint pipelineCurrent, uint pipelineTotal);
// While the project task runs behind prerequisites whose pipeline reported `pipelineTotal`: a
// whole percent of 100, or the task's own numbers when no package progress was ever reported.
CreationProgress projectTaskProgress(uint pipelineTotal, int current, int total);

} // namespace App
