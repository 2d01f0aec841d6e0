/*
 * Turns project-layer errors into the rich text shown in messages and form fields: run failures as
 * paragraphs chosen by payload type, name and location checks, project-file reasons, and refusals
 * of folders that are protected or nested with another project's. Paths, names, worlds and system
 * messages are HTML-escaped, and names and folders go through the isolation helpers before they
 * are put into a text. Texts marked with QT_TRANSLATE_NOOP go through trApp under one context,
 * while the rest use QObject::tr. The refusal and name functions return an empty string when they
 * have no text for the case.
 */
#include "ProjectErrorText.h"

#include "NamesInMessages.h"

#include <browser/app/session/Links.h>
#include <fs/Utils.h>
#include <project/NameRules.h>
#include <project/registry/ProjectNesting.h>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

namespace App::Private {
namespace {

// Texts are marked with QT_TRANSLATE_NOOP at their place, under the context of the project pages.
QString trApp(const char *text)
{
    // Looks the text up under "App", the same context its QT_TRANSLATE_NOOP mark names, so the
    // extracted and looked-up strings match.
    return QCoreApplication::translate("App", text);
}

// Shows a path relative to the project folder when one is known, else whole, and escapes it
// because callers put it straight into rich text between bold tags.
QString shownPath(const QString &path, const QString &project_path)
{
    const QString shown = project_path.isEmpty() ? path : Fs::relativeTo(path, project_path);
    return shown.toHtmlEscaped();
}

QString withDocumentationLink(const QString &paragraph)
{
    // Appends a link to the run-options documentation on a new line; the link's label is
    // translated on its own.
    return paragraph + QStringLiteral("<br><a href=\"%1\">").arg(Links::RUN_OPTIONS_DOCS)
        + trApp(QT_TRANSLATE_NOOP("App", "Read more in the documentation"))
        + QStringLiteral("</a>");
}

// Chooses one of four texts by whether the editor or the application was to start and whether the
// Debug configuration was asked for; each names the missing configuration and points to the option
// that switches to the other. `path` goes in unescaped here, so callers pass it already escaped.
QStringList configurationMismatch(
    const Pr::ConfigurationMismatchPayload &payload, const QString &path, bool editor)
{
    // Shared by both editor cases.
    const QString sdkEditor = trApp(QT_TRANSLATE_NOOP(
        "App", "The editor comes with the SDK and is not built from your project."));
    if (editor && payload.debug) {
        return {trApp(QT_TRANSLATE_NOOP("App", "The Debug editor is missing: <b>%1</b>")).arg(path),
            sdkEditor,
            trApp(QT_TRANSLATE_NOOP("App",
                "Run <b>Configure</b> for the project to copy it again. To open the Release "
                "editor instead, turn off the <b>Debug</b> option in the <b>Customize Brakmor "
                "Editor Options</b> dialog."))};
    }
    if (editor) {
        return {
            trApp(QT_TRANSLATE_NOOP("App", "The Release editor is missing: <b>%1</b>")).arg(path),
            sdkEditor,
            trApp(QT_TRANSLATE_NOOP("App",
                "Run <b>Configure</b> for the project to copy it again. To start the Debug "
                "editor instead, turn on the <b>Debug</b> option in the <b>Customize Brakmor "
                "Editor Options</b> dialog."))};
    }
    if (payload.debug) {
        return {trApp(QT_TRANSLATE_NOOP("App", "The Debug build is missing: <b>%1</b>")).arg(path),
            trApp(QT_TRANSLATE_NOOP("App",
                "Build the project in Debug, or turn off the <b>Debug</b> option in the "
                "<b>Customize Run Options</b> dialog to run the Release build."))};
    }
    return {trApp(QT_TRANSLATE_NOOP("App", "The Release build is missing: <b>%1</b>")).arg(path),
        trApp(QT_TRANSLATE_NOOP("App",
            "Build the project in Release, or turn on the <b>Debug</b> option in the "
            "<b>Customize Run Options</b> dialog to run the Debug build."))};
}

// Builds the paragraphs for a run error from its payload's type, casting the payload with as<> to
// the type that matches that case. Without a payload, and for Unknown or a type no case lists, the
// single not-started paragraph is returned.
QStringList runErrorParagraphs(const Pr::RunError &error, const QString &project_path, bool editor)
{
    const QString notStarted
        = trApp(QT_TRANSLATE_NOOP("App", "The application could not be started."));
    if (!error.payload())
        return {notStarted};
    switch (error.payload()->type()) {
    case Pr::RunErrorType::ApplicationNotFound: {
        const auto *payload = error.as<Pr::ApplicationNotFoundPayload>();
        return {trApp(QT_TRANSLATE_NOOP("App", "Application not found: <b>%1</b>"))
                    .arg(shownPath(payload->path, project_path)),
            trApp(QT_TRANSLATE_NOOP("App", "Build the project and try again.")),
            withDocumentationLink(trApp(QT_TRANSLATE_NOOP("App",
                "If you want to change the application that is launched, "
                "use the <b>Customize Run Options</b> dialog.")))};
    }
    case Pr::RunErrorType::EditorNotFound: {
        const auto *payload = error.as<Pr::EditorNotFoundPayload>();
        return {trApp(QT_TRANSLATE_NOOP("App", "The editor is missing: <b>%1</b>"))
                    .arg(shownPath(payload->path, project_path)),
            trApp(QT_TRANSLATE_NOOP(
                "App", "The editor comes with the SDK and is not built from your project.")),
            trApp(QT_TRANSLATE_NOOP(
                "App", "Run <b>Configure</b> for the project to copy it again."))};
    }
    case Pr::RunErrorType::ConfigurationMismatch: {
        const auto *payload = error.as<Pr::ConfigurationMismatchPayload>();
        // The path is shown and escaped here, before configurationMismatch inserts it.
        return configurationMismatch(*payload, shownPath(payload->path, project_path), editor);
    }
    case Pr::RunErrorType::CustomApplicationNotFound: {
        const auto *payload = error.as<Pr::CustomApplicationNotFoundPayload>();
        return {trApp(QT_TRANSLATE_NOOP(
                          "App", "The application set in the run options was not found: <b>%1</b>"))
                    .arg(shownPath(payload->path, project_path)),
            trApp(QT_TRANSLATE_NOOP("App",
                "Check the name in the <b>Binary</b> field, or set <b>Application</b> back to "
                "<b>Default</b>.")),
            withDocumentationLink(trApp(QT_TRANSLATE_NOOP(
                "App", "Both options are in the <b>Customize Run Options</b> dialog.")))};
    }
    case Pr::RunErrorType::DotnetNotFound:
        return {trApp(QT_TRANSLATE_NOOP("App", "The <b>dotnet</b> command was not found.")),
            trApp(QT_TRANSLATE_NOOP("App",
                "C# projects are started through .NET. Install it, check that <b>dotnet</b> is "
                "in PATH, and try again."))};
    case Pr::RunErrorType::LaunchFailed: {
        const auto *payload = error.as<Pr::LaunchFailedPayload>();
        QStringList paragraphs {
            trApp(QT_TRANSLATE_NOOP("App", "The file is in place, but it did not start: <b>%1</b>"))
                .arg(shownPath(payload->path, project_path))};
        // The system's message is optional: an empty one adds no paragraph, and a present one is
        // escaped since its wording comes from outside.
        if (!payload->message.isEmpty())
            paragraphs << trApp(QT_TRANSLATE_NOOP("App", "The system reports: <i>%1</i>"))
                              .arg(payload->message.toHtmlEscaped());
        paragraphs << trApp(QT_TRANSLATE_NOOP("App",
            "Check the access rights for the file, and make sure it is not locked by "
            "another program or blocked by antivirus software."));
        return paragraphs;
    }
    case Pr::RunErrorType::WorldRefused: {
        const auto *payload = error.as<Pr::WorldRefusedPayload>();
        // The world name is escaped; the paragraph after it names the characters that keep a name
        // from reaching the engine.
        return {trApp(QT_TRANSLATE_NOOP("App",
                          "The world <b>%1</b> cannot be opened: its name cannot be passed to the "
                          "engine."))
                    .arg(payload->world.toHtmlEscaped()),
            trApp(QT_TRANSLATE_NOOP("App",
                "Choose a world whose name holds no double quotes, command separators or control "
                "characters."))};
    }
    case Pr::RunErrorType::Unknown:
        break;
    }
    return {notStarted};
}

} // namespace

QString mapRunError(const Pr::RunError &error, const QString &project_path, bool editor)
{
    // Paragraphs are parted by an empty line, two breaks in rich text; a one-paragraph result
    // holds no break.
    return runErrorParagraphs(error, project_path, editor).join(QStringLiteral("<br><br>"));
}

QString mapFileNameError(Pr::Error error, const QString &name)
{
    // Only Empty, ReservedName and Invalid have a text, and any other error gives an empty string.
    // The name is escaped only where the text quotes it.
    switch (error) {
    case Pr::Error::Empty:
        return trApp(QT_TRANSLATE_NOOP("App", "Please provide a project name"));
    case Pr::Error::ReservedName:
        return trApp(QT_TRANSLATE_NOOP("App", "Project name \"%1\" is reserved."))
            .arg(name.toHtmlEscaped());
    case Pr::Error::Invalid:
        return trApp(QT_TRANSLATE_NOOP("App",
            "Project name may contain only letters, numbers, spaces, hyphens (-) and "
            "underscores (_). It cannot start with a digit or a hyphen."));
    default:
        return {};
    }
}

QString mapFilePathError(Pr::Error error)
{
    // Only Empty and Invalid have a text; others give an empty string.
    switch (error) {
    case Pr::Error::Empty:
        return trApp(QT_TRANSLATE_NOOP("App", "Please provide project location path"));
    case Pr::Error::Invalid:
        return trApp(QT_TRANSLATE_NOOP("App", "Project location path is invalid"));
    default:
        return {};
    }
}

QString typedNameRefusal(const QString &name)
{
    // Length counts UTF-8 bytes, not characters, hence the message's "fewer with letters outside
    // the Latin alphabet": a Cyrillic letter takes two bytes, so a name of 40 such letters uses 80
    // bytes. Length is tested first, so an over-long name gets this text even if its characters
    // are also refused.
    if (name.toUtf8().size() > Pr::MAX_PROJECT_NAME_BYTES)
        return QObject::tr("Project name is too long: %1 characters at most, fewer with letters "
                           "outside the Latin alphabet.")
            .arg(Pr::MAX_PROJECT_NAME_BYTES);
    if (const auto valid = Pr::isValidFileName(name); !valid)
        return mapFileNameError(valid.error(), name);
    // An empty string means the name is accepted.
    return {};
}

QString projectFileNotSavedReason(Pr::Error error)
{
    // Returns a phrase that reads after a subject naming the project file, such as "is missing";
    // InvalidFormat and NoSdkForOs share one phrase, and any error no case lists shows its numeric
    // code.
    switch (error) {
    case Pr::Error::UnsupportedVersion:
        return trApp(QT_TRANSLATE_NOOP("App", "is of a version this Quillory does not know; try updating Quillory"));
    case Pr::Error::OtherProject:
        return trApp(QT_TRANSLATE_NOOP("App", "now holds another project"));
    case Pr::Error::Invalid:
        return trApp(QT_TRANSLATE_NOOP("App", "holds a project name that is not a valid file name"));
    case Pr::Error::InvalidFormat:
    case Pr::Error::NoSdkForOs:
        return trApp(QT_TRANSLATE_NOOP("App", "is damaged, half edited or not a project file"));
    case Pr::Error::Empty:
        return trApp(QT_TRANSLATE_NOOP("App", "is empty"));
    case Pr::Error::FileNotFound:
        return trApp(QT_TRANSLATE_NOOP("App", "is missing"));
    case Pr::Error::NotReadable:
        return trApp(QT_TRANSLATE_NOOP("App", "may not be read by you: see the permissions of the file and of its folder"));
    case Pr::Error::UnsupportedType:
        return trApp(QT_TRANSLATE_NOOP("App", "is not a file Quillory can read: a link, a pipe, or too large"));
    case Pr::Error::WriteFailed:
        return trApp(QT_TRANSLATE_NOOP("App", "could not be written"));
    default:
        return trApp(QT_TRANSLATE_NOOP("App", "could not be read (error code %1)")).arg(int(error));
    }
}

QString protectedFolderRefusal(const QString &folder)
{
    // The folder is set as a left-to-right path so a right-to-left sentence leaves it whole.
    return QObject::tr("Quillory does not delete <b>%1</b>: it is your home folder, one of your "
                       "own folders such as Downloads or Documents, or a folder that holds one. "
                       "Nothing was deleted.")
        .arg(isolatedPath(folder));
}

// Apart gives an empty string, meaning no refusal; Unknown names no project, since none was found.
QString nestedFolderRefusal(const Pr::FolderNesting &nesting)
{
    // A removal of either project would take the other with it.
    switch (nesting.kind) {
    case Pr::FolderNesting::InsideListed:
        return QObject::tr("This location is inside the folder of project %1.")
            .arg(isolatedName(nesting.listed.name));
    case Pr::FolderNesting::AroundListed:
        return QObject::tr("This location holds the folder of project %1.").arg(isolatedName(nesting.listed.name));
    case Pr::FolderNesting::Unknown:
        return QObject::tr("Quillory cannot tell whether this location is inside the folder of another project or "
                           "holds one: a folder on its path cannot be looked at.");
    case Pr::FolderNesting::Apart:
        break;
    }
    return {};
}

// Fragments here fill the %1 after a colon, as in the creation-failure text. Empty and
// InvalidFormat read alike, as do FileNotFound and UnsupportedType.
QString projectFileReason(Pr::Error error)
{
    switch (error) {
    // Only a version the program does not know may be one that a newer program reads.
    case Pr::Error::UnsupportedVersion:
        return QObject::tr("invalid format, try updating Quillory");
    case Pr::Error::InvalidFormat:
        return QObject::tr("the file is damaged or is not a project file");
    case Pr::Error::OtherProject:
        return QObject::tr("the file holds another project");
    case Pr::Error::Empty:
        return QObject::tr("the file is damaged or is not a project file");
    case Pr::Error::AlreadyExists:
        return QObject::tr("this project is already added");
    case Pr::Error::FileNotFound:
    case Pr::Error::UnsupportedType:
        return QObject::tr("the file cannot be read");
    case Pr::Error::NotReadable:
        return QObject::tr("you may not read the file: see the permissions of the file and of its folder");
    case Pr::Error::Invalid:
        return QObject::tr("the project name is not a valid file name");
    default:
        // Errors no case lists show their numeric value.
        return QObject::tr("error code %1").arg(static_cast<int>(error));
    }
}

QString backupNestingRefusal(const Pr::FolderNesting &nesting)
{
    // Unlike nestedFolderRefusal, Unknown refuses nothing here: only a folder found inside or
    // around a listed project's folder is refused.
    switch (nesting.kind) {
    case Pr::FolderNesting::InsideListed:
        return QObject::tr("The backup folder must be outside the folders of other projects: this one is inside "
                           "the folder of project %1.")
            .arg(isolatedName(nesting.listed.name));
    case Pr::FolderNesting::AroundListed:
        return QObject::tr("The backup folder must not hold the folders of other projects: this one holds the "
                           "folder of project %1.")
            .arg(isolatedName(nesting.listed.name));
    case Pr::FolderNesting::Unknown:
    case Pr::FolderNesting::Apart:
        break;
    }
    return {};
}

} // namespace App::Private
