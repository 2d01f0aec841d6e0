/*
 * Turns package errors into translated user text for the two operations that report them, install
 * and import. Each switch lists only the errors its operation shows and returns an empty string
 * for any other, so an empty result means the error has no text for that operation.
 */
#include "ErrorText.h"

#include <utils/ByteSize.h>

#include <QCoreApplication>

namespace Pk {

QString mapInstallPackageError(Error error, quint64 bytes)
{
    switch (error) {
    case Error::FolderUnavailable:
        return QCoreApplication::translate("Pk", "Target installation folder is unavailable.");
    case Error::AlreadyQueued:
        return QCoreApplication::translate("Pk", "The provided package is already installed.");
    case Error::NotEnoughSpace:
        // `bytes` is formatted by Utils::bytesToString before it fills %1.
        return QCoreApplication::translate("Pk", "Required at least %1 of free space.")
            .arg(Utils::bytesToString(bytes));
    default:
        return {};
    }
}

QString mapImportPackageError(Error error, const QString &kind)
{
    switch (error) {
    case Error::AlreadyExists:
        // %1 takes `kind` exactly as the caller passed it, so the caller chooses the word shown.
        return QCoreApplication::translate("Pk", "A %1 with the same ID or filepath already exists.")
            .arg(kind);
    case Error::ManifestNotFound:
        return QCoreApplication::translate(
            "Pk", "Manifest file not found or is inaccessible. Please ensure the file exists and "
                  "that you have the necessary permissions to access it.");
    case Error::InvalidPackage:
    // These three errors fall through to one message about a broken file.
    case Error::UnknownEditionOrType:
    case Error::ManifestParseError:
        return QCoreApplication::translate("Pk", "Invalid file format or the file is broken.");
    case Error::WrongOs:
        return QCoreApplication::translate("Pk", "This %1 is intended for other Operating System.")
            .arg(kind);
    // Any other error, NotFound or FetchFailed among them, gives an empty string.
    default:
        return {};
    }
}

} // namespace Pk
