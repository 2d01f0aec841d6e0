#pragma once

#include <QtGlobal>

namespace App {

// What a request's prerequisites are doing while it waits for them: the package task that the
// queue shows, its own percent and whether it stands still. The request's bar counts the whole;
// this names the part the queue counts, so that the two figures never seem to disagree.
struct CreationStep
{
    enum class Package : qint32 {
        // No package task runs for the request.
        None = 0,
        Sdk = 1,
        Template = 2,
        SamplesPack = 3,
    };
    enum class Phase : qint32 {
        Download = 0,
        Install = 1,
    };
    enum class Hold : qint32 {
        None = 0,
        // Paused by the user, or suspended with its session.
        Paused = 1,
        // Waits for the service to answer again.
        Waiting = 2,
        // The service answered with an error; tried again like a wait.
        ServiceError = 3,
    };

    Package package = Package::None;
    Phase phase = Phase::Download;
    // The task's whole percent; -1 while its total is not known.
    int percent = -1;
    Hold hold = Hold::None;
};

inline bool operator==(const CreationStep &lhs, const CreationStep &rhs)
{
    return lhs.package == rhs.package && lhs.phase == rhs.phase && lhs.percent == rhs.percent
           && lhs.hold == rhs.hold;
}

inline bool operator!=(const CreationStep &lhs, const CreationStep &rhs)
{
    return !(lhs == rhs);
}

} // namespace App
