/*
 * Maps the prerequisite pipeline's progress and the project task's progress onto one bar of 100.
 * With a pipeline total of 200, prerequisites at 100 give 100*100/300 = 33, and at 200 they give
 * 66; the task then starts from that same 66.
 */
#include "CreationProgress.h"

#include <algorithm>

namespace App {

namespace {

int clampedCreationPercent(qint64 percent)
{
    return static_cast<int>(std::clamp<qint64>(percent, 0, 100));
}

} // namespace

CreationProgress prerequisiteProgress(uint pipelineCurrent, uint pipelineTotal)
{
    const quint64 percent = quint64(pipelineCurrent) * 100 / (quint64(pipelineTotal) + 100);
    return {static_cast<int>(std::min<quint64>(percent, 100)), 100};
}

CreationProgress projectTaskProgress(uint pipelineTotal, int current, int total)
{
    const qint64 prerequisites = static_cast<qint32>(pipelineTotal);
    if (prerequisites <= 0)
        return {current, total};
    const qint64 whole = prerequisites + total;
    if (whole <= 0)
        return {0, 100};
    return {clampedCreationPercent((prerequisites + current) * 100 / whole), 100};
}

} // namespace App
