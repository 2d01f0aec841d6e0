#pragma once

#include <browser/app/project_creator/CreationStep.h>

#include <package/Error.h>
#include <project/Error.h>

#include <tl/optional.hpp>

namespace App {

// Why a queued project request ended without its task: the project pages choose their message by
// it and by the package. A prerequisite pipeline fails with one of the first six reasons, the
// project creator adds the last three.
struct CreationFailure
{
    enum class Reason {
        // The SDK or template version is not in the catalogue; a samples pack is neither installed
        // nor being downloaded.
        PackageUnknown,
        // The package service refused the install; `packageError` says why.
        InstallRefused,
        // The user stopped the package's download or unpacking.
        DownloadStopped,
        // The package's download or unpacking failed.
        DownloadFailed,
        // The installed template folder could not be recorded.
        TemplateImportFailed,
        // An uninstall of the package is queued.
        PackageBeingRemoved,
        // The project task manager refused the task; `projectError` says why.
        TaskRefused,
        // The backup ended without being complete.
        BackupIncomplete,
        // The project task ended without being complete.
        TaskIncomplete,
    };

    static CreationFailure installRefused(Pk::Error error) { return {Reason::InstallRefused, error, {}}; }
    static CreationFailure taskRefused(Pr::Error error) { return {Reason::TaskRefused, {}, error}; }

    Reason reason = Reason::PackageUnknown;
    tl::optional<Pk::Error> packageError;
    tl::optional<Pr::Error> projectError;
    // The package whose pipeline failed; none for the creator's own reasons.
    CreationStep::Package package = CreationStep::Package::None;
};

inline bool operator==(const CreationFailure &lhs, const CreationFailure &rhs)
{
    return lhs.reason == rhs.reason && lhs.packageError == rhs.packageError
           && lhs.projectError == rhs.projectError && lhs.package == rhs.package;
}

inline bool operator!=(const CreationFailure &lhs, const CreationFailure &rhs)
{
    return !(lhs == rhs);
}

} // namespace App
