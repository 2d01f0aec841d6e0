/*
 * Picks the user's text for a project request that ended without its task. Samples-pack failures
 * take their own wording before the reason is looked at; other reasons map one by one. A refused
 * task turns to the project layer's error and reuses projectFileReason when the project file was
 * read again and failed. A package-layer install error is embedded HTML-escaped.
 */
#include "CreationFailureText.h"

#include "ProjectErrorText.h"

#include <package/ErrorText.h>

#include <QObject>

namespace App::Private {
namespace {

QString taskRefusedText(const tl::optional<Pr::Error> &error)
{
    // An empty optional maps to Unspecified, which no case lists, so it falls to default; the
    // grouped cases below are reached only with a value, so *error holds one there.
    switch (error.value_or(Pr::Error::Unspecified)) {
    case Pr::Error::LocationUnavailable:
        return QObject::tr("Target project location is unavailable.");
    case Pr::Error::AlreadyExists:
        return QObject::tr("The project folder is not empty or is in use.");
    case Pr::Error::SdkNotInstalled:
        return QObject::tr("The SDK the project needs is not installed.");
    // The project file was read again when the task was to start.
    case Pr::Error::FileNotFound:
    case Pr::Error::InvalidFormat:
    case Pr::Error::UnsupportedVersion:
    case Pr::Error::OtherProject:
    case Pr::Error::Empty:
    case Pr::Error::UnsupportedType:
    case Pr::Error::NotReadable:
        return QObject::tr("The project file could not be read as it stands now: %1. Nothing in the project "
                           "folder was changed.")
            .arg(projectFileReason(*error));
    default:
        return QObject::tr("The project request is not valid.");
    }
}

// A samples pack is never installed by the request itself: its download is the samples page's.
QString samplesPackFailureText(CreationFailure::Reason reason)
{
    // Reasons without a samples-pack wording, such as TaskRefused, get the generic
    // download-or-unpack text.
    switch (reason) {
    case CreationFailure::Reason::DownloadStopped:
        return QObject::tr("The download the project needed was stopped.");
    case CreationFailure::Reason::PackageBeingRemoved:
        return QObject::tr("The samples pack the project is made from is being removed.");
    case CreationFailure::Reason::PackageUnknown:
        return QObject::tr("The samples pack the project is made from is neither downloaded nor being downloaded.");
    default:
        return QObject::tr("The samples pack the project is made from could not be downloaded or unpacked.");
    }
}

} // namespace

QString mapCreationFailure(const tl::optional<CreationFailure> &failure, bool newProject)
{
    // Shared by a missing failure, by PackageUnknown and by any reason value outside the switch.
    const QString unknown = QObject::tr("The SDK or template the project needs is not offered.");
    if (!failure)
        return unknown;
    // Checked before the reason, so a samples-pack failure never reaches the SDK-or-template texts
    // below, whatever its reason.
    if (failure->package == CreationStep::Package::SamplesPack)
        return samplesPackFailureText(failure->reason);
    using Reason = CreationFailure::Reason;
    switch (failure->reason) {
    case Reason::PackageUnknown:
        return unknown;
    case Reason::InstallRefused: {
        // Without a package error the sentence ends after its colon with nothing; the size handed
        // to the package layer is 0. The text is escaped as it goes into the rich text.
        const QString why = failure->packageError
                                ? Pk::mapInstallPackageError(*failure->packageError, 0)
                                : QString();
        return QObject::tr("The SDK or template the project needs could not be installed: %1")
            .arg(why.toHtmlEscaped());
    }
    case Reason::DownloadStopped:
        return QObject::tr("The download the project needed was stopped.");
    case Reason::DownloadFailed:
        return QObject::tr("The SDK or template the project needs could not be downloaded.");
    case Reason::TemplateImportFailed:
        return QObject::tr("The downloaded template could not be added.");
    case Reason::PackageBeingRemoved:
        return QObject::tr("The SDK or template the project needs is being removed.");
    case Reason::TaskRefused:
        return taskRefusedText(failure->projectError);
    case Reason::BackupIncomplete:
        return QObject::tr("The backup could not be completed; the project was not changed.");
    case Reason::TaskIncomplete:
        // A new project keeps nothing, while an update keeps its previous project file, so the two
        // cases read differently.
        return newProject ? QObject::tr("The project files could not be written; nothing was kept.")
                          : QObject::tr("The project could not be updated completely; its previous "
                                        "project file was kept.");
    }
    return unknown;
}

} // namespace App::Private
