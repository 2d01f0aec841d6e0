// What the user reads for a failed start of a project's program and for a rejected name or
// location: paths relative to the project when inside it, every outside value escaped, and the
// advice that fits the program that was being started.
#include <browser/app/project/CreationFailureText.h>
#include <browser/app/project/ProjectErrorText.h>
#include <browser/app/session/Links.h>

#include <package/ErrorText.h>

#include <QTest>

using App::Private::mapFileNameError;
using App::Private::mapFilePathError;
using App::Private::mapRunError;

// Declaring these types lets QTest::addColumn and QFETCH carry them through the data rows.
Q_DECLARE_METATYPE(Pr::RunError)
Q_DECLARE_METATYPE(tl::optional<App::CreationFailure>)
Q_DECLARE_METATYPE(Pr::Error)

namespace {

// The project folder passed to mapRunError. A path below it is shown relative to it, so
// "/home/u/Game/bin/main_x64" reads "bin/main_x64".
const QString PROJECT = QStringLiteral("/home/u/Game");
// mapRunError separates paragraphs with this, and runError splits the text on it to compare
// paragraph by paragraph.
const QString BREAK = QStringLiteral("<br><br>");

} // namespace

class tst_ProjectErrorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runError_data()
    {
        QTest::addColumn<Pr::RunError>("error");
        QTest::addColumn<bool>("editor");
        // The paragraphs, in order.
        QTest::addColumn<QStringList>("expected");

        const QString buildAgain = QStringLiteral("Build the project and try again.");
        // The documentation link ends the last paragraph after a single <br>, so it is not a
        // paragraph of its own.
        const QString linkTail = QStringLiteral("<br><a href=\"%1\">Read more in the documentation</a>")
                                     .arg(App::Links::RUN_OPTIONS_DOCS);
        // A RunError with no payload gets the same single generic sentence as an unknown-error
        // payload.
        QTest::newRow("no payload") << Pr::RunError() << false
                                    << QStringList{"The application could not be started."};
        QTest::newRow("application inside the project")
            << Pr::RunError::make<Pr::ApplicationNotFoundPayload>(PROJECT + "/bin/main_x64")
            << false
            << QStringList{"Application not found: <b>bin/main_x64</b>", buildAgain,
                           "If you want to change the application that is launched, use the "
                           "<b>Customize Run Options</b> dialog."
                               + linkTail};
        // The path lies outside the project, so it stays whole. Its <, > and & are turned into
        // HTML entities.
        QTest::newRow("editor of the SDK, escaped")
            << Pr::RunError::make<Pr::EditorNotFoundPayload>("/opt/sdk<1>&co/bin/editor") << true
            << QStringList{"The editor is missing: <b>/opt/sdk&lt;1&gt;&amp;co/bin/editor</b>",
                           "The editor comes with the SDK and is not built from your project.",
                           "Run <b>Configure</b> for the project to copy it again."};
        // "/home/u/Game2/editor" begins with the project's string but is not inside the folder. It
        // must not be shortened to "2/editor".
        QTest::newRow("a folder beside the project is not inside it")
            << Pr::RunError::make<Pr::EditorNotFoundPayload>(PROJECT + "2/editor") << true
            << QStringList{"The editor is missing: <b>/home/u/Game2/editor</b>",
                           "The editor comes with the SDK and is not built from your project.",
                           "Run <b>Configure</b> for the project to copy it again."};
        QTest::newRow("debug editor")
            << Pr::RunError::make<Pr::ConfigurationMismatchPayload>(PROJECT + "/bin/ed_d", "other", true)
            << true
            << QStringList{"The Debug editor is missing: <b>bin/ed_d</b>",
                           "The editor comes with the SDK and is not built from your project.",
                           "Run <b>Configure</b> for the project to copy it again. To open the Release "
                           "editor instead, turn off the <b>Debug</b> option in the <b>Customize "
                           "Brakmor Editor Options</b> dialog."};
        QTest::newRow("release editor")
            << Pr::RunError::make<Pr::ConfigurationMismatchPayload>(PROJECT + "/bin/ed", "other", false)
            << true
            << QStringList{"The Release editor is missing: <b>bin/ed</b>",
                           "The editor comes with the SDK and is not built from your project.",
                           "Run <b>Configure</b> for the project to copy it again. To start the Debug "
                           "editor instead, turn on the <b>Debug</b> option in the <b>Customize "
                           "Brakmor Editor Options</b> dialog."};
        QTest::newRow("debug build")
            << Pr::RunError::make<Pr::ConfigurationMismatchPayload>(PROJECT + "/bin/a_d", "other", true)
            << false
            << QStringList{"The Debug build is missing: <b>bin/a_d</b>",
                           "Build the project in Debug, or turn off the <b>Debug</b> option in the "
                           "<b>Customize Run Options</b> dialog to run the Release build."};
        QTest::newRow("release build")
            << Pr::RunError::make<Pr::ConfigurationMismatchPayload>(PROJECT + "/bin/a", "other", false)
            << false
            << QStringList{"The Release build is missing: <b>bin/a</b>",
                           "Build the project in Release, or turn on the <b>Debug</b> option in the "
                           "<b>Customize Run Options</b> dialog to run the Debug build."};
        QTest::newRow("custom application")
            << Pr::RunError::make<Pr::CustomApplicationNotFoundPayload>("tool", PROJECT + "/bin/tool")
            << false
            << QStringList{"The application set in the run options was not found: <b>bin/tool</b>",
                           "Check the name in the <b>Binary</b> field, or set <b>Application</b> back "
                           "to <b>Default</b>.",
                           "Both options are in the <b>Customize Run Options</b> dialog." + linkTail};
        QTest::newRow("dotnet") << Pr::RunError::make<Pr::DotnetNotFoundPayload>() << false
                                << QStringList{"The <b>dotnet</b> command was not found.",
                                               "C# projects are started through .NET. Install it, "
                                               "check that <b>dotnet</b> is in PATH, and try again."};
        const QString rights = QStringLiteral(
            "Check the access rights for the file, and make sure it is not locked by another "
            "program or blocked by antivirus software.");
        QTest::newRow("launch failed, system text escaped, not made relative")
            << Pr::RunError::make<Pr::LaunchFailedPayload>(PROJECT + "/bin/a&b",
                                                           "No access to " + PROJECT + " <x>")
            << false
            << QStringList{"The file is in place, but it did not start: <b>bin/a&amp;b</b>",
                           "The system reports: <i>No access to /home/u/Game &lt;x&gt;</i>", rights};
        QTest::newRow("launch failed without system text")
            << Pr::RunError::make<Pr::LaunchFailedPayload>("/usr/bin/x", QString()) << false
            << QStringList{"The file is in place, but it did not start: <b>/usr/bin/x</b>", rights};
        QTest::newRow("unknown") << Pr::RunError::make<Pr::UnknownErrorPayload>() << true
                                 << QStringList{"The application could not be started."};
        QTest::newRow("world refused, escaped")
            << Pr::RunError::make<Pr::WorldRefusedPayload>("a\"<b>") << false
            << QStringList{"The world <b>a&quot;&lt;b&gt;</b> cannot be opened: its name cannot be "
                           "passed to the engine.",
                           "Choose a world whose name holds no double quotes, command separators or "
                           "control characters."};
    }

    void runError()
    {
        QFETCH(Pr::RunError, error);
        QFETCH(bool, editor);
        QFETCH(QStringList, expected);

        // The editor flag tells mapRunError which program was being started. It picks the advice
        // and the dialog that is named.
        const QString text = mapRunError(error, PROJECT, editor);
        QCOMPARE(text.split(BREAK), expected);
        // The advice names only the dialogs of the program that was being started.
        if (editor)
            QVERIFY(!text.contains(QLatin1String("Customize Run Options")));
        else
            QVERIFY(!text.contains(QLatin1String("Customize Brakmor Editor Options")));
    }

    void runErrorWithoutProjectFolderShowsWholePaths()
    {
        // An empty project folder means no path is shortened.
        const auto error = Pr::RunError::make<Pr::ApplicationNotFoundPayload>(PROJECT + "/bin/a");
        QVERIFY(mapRunError(error, QString(), false)
                    .startsWith(QLatin1String("Application not found: <b>/home/u/Game/bin/a</b>")));
    }

    void fileNameError_data()
    {
        QTest::addColumn<Pr::Error>("error");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Only the reserved-name message quotes the given name, and it escapes it.
        QTest::newRow("empty") << Pr::Error::Empty << "" << "Please provide a project name";
        QTest::newRow("reserved") << Pr::Error::ReservedName << "main"
                                  << "Project name \"main\" is reserved.";
        QTest::newRow("reserved, escaped") << Pr::Error::ReservedName << "<b>con</b>"
                                           << "Project name \"&lt;b&gt;con&lt;/b&gt;\" is reserved.";
        QTest::newRow("invalid")
            << Pr::Error::Invalid << "1x"
            << "Project name may contain only letters, numbers, spaces, hyphens (-) and "
               "underscores (_). It cannot start with a digit or a hyphen.";
        // Errors that mapFileNameError does not word, such as AlreadyExists, give an empty string.
        QTest::newRow("other") << Pr::Error::AlreadyExists << "x" << "";
    }

    void fileNameError()
    {
        QFETCH(Pr::Error, error);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(mapFileNameError(error, name), expected);
    }

    void creationFailure_data()
    {
        using Reason = App::CreationFailure::Reason;
        // Each row gives a failure, whether it came from a new project and the sentence shown.
        QTest::addColumn<tl::optional<App::CreationFailure>>("failure");
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<QString>("expected");
        // Builds a failure with its other two fields empty and no package given, which means the
        // SDK or template wording.
        const auto of = [](Reason reason) { return tl::make_optional(App::CreationFailure{reason, {}, {}}); };
        const QString unknown = "The SDK or template the project needs is not offered.";
        // A missing failure reads the same as an unknown package.
        QTest::newRow("none") << tl::optional<App::CreationFailure>() << true << unknown;
        QTest::newRow("unknown package") << of(Reason::PackageUnknown) << true << unknown;
        QTest::newRow("install refused")
            << tl::make_optional(App::CreationFailure::installRefused(Pk::Error::NotEnoughSpace)) << true
            << "The SDK or template the project needs could not be installed: "
                   + Pk::mapInstallPackageError(Pk::Error::NotEnoughSpace, 0).toHtmlEscaped();
        QTest::newRow("download stopped") << of(Reason::DownloadStopped) << true
                                          << "The download the project needed was stopped.";
        QTest::newRow("download failed") << of(Reason::DownloadFailed) << false
                                         << "The SDK or template the project needs could not be downloaded.";
        QTest::newRow("template import") << of(Reason::TemplateImportFailed) << true
                                         << "The downloaded template could not be added.";
        QTest::newRow("being removed") << of(Reason::PackageBeingRemoved) << true
                                       << "The SDK or template the project needs is being removed.";
        // taskRefused turns a Pr::Error into a failure. The rows below give the sentence for each
        // error.
        QTest::newRow("location") << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::LocationUnavailable))
                                  << true << "Target project location is unavailable.";
        QTest::newRow("folder in use") << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::AlreadyExists))
                                       << true << "The project folder is not empty or is in use.";
        QTest::newRow("no SDK") << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::SdkNotInstalled))
                                << false << "The SDK the project needs is not installed.";
        // Both unreadable project file cases also say that the project folder was left unchanged.
        QTest::newRow("project file of another project")
            << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::OtherProject)) << false
            << "The project file could not be read as it stands now: the file holds another project. Nothing in "
               "the project folder was changed.";
        QTest::newRow("project file cut short")
            << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::InvalidFormat)) << false
            << "The project file could not be read as it stands now: the file is damaged or is not a project file. "
               "Nothing in the project folder was changed.";
        // A refusal with an error not worded above falls back to the invalid-request sentence.
        QTest::newRow("other refusal") << tl::make_optional(App::CreationFailure::taskRefused(Pr::Error::Invalid))
                                       << true << "The project request is not valid.";
        QTest::newRow("backup") << of(Reason::BackupIncomplete) << false
                                << "The backup could not be completed; the project was not changed.";
        // TaskIncomplete is the one reason here whose wording depends on newProject. A new project
        // keeps nothing, and an update keeps the old project file.
        QTest::newRow("new, incomplete") << of(Reason::TaskIncomplete) << true
                                         << "The project files could not be written; nothing was kept.";
        QTest::newRow("configure, incomplete")
            << of(Reason::TaskIncomplete) << false
            << "The project could not be updated completely; its previous project file was kept.";
        // The samples pack's download is the samples page's: the request only waits for it.
        const auto ofPack = [](Reason reason) {
            // With the SamplesPack package, failed, being-removed and unknown get samples-pack
            // wording. A stopped download reads the same as for any package.
            return tl::make_optional(App::CreationFailure{reason, {}, {}, App::CreationStep::Package::SamplesPack});
        };
        QTest::newRow("samples pack: stopped") << ofPack(Reason::DownloadStopped) << true
                                               << "The download the project needed was stopped.";
        QTest::newRow("samples pack: failed")
            << ofPack(Reason::DownloadFailed) << true
            << "The samples pack the project is made from could not be downloaded or unpacked.";
        QTest::newRow("samples pack: being removed")
            << ofPack(Reason::PackageBeingRemoved) << true
            << "The samples pack the project is made from is being removed.";
        QTest::newRow("samples pack: gone")
            << ofPack(Reason::PackageUnknown) << true
            << "The samples pack the project is made from is neither downloaded nor being downloaded.";
    }

    void creationFailure()
    {
        QFETCH(tl::optional<App::CreationFailure>, failure);
        QFETCH(bool, newProject);
        QFETCH(QString, expected);
        // The expected sentence is compared as is, with no splitting into paragraphs.
        QCOMPARE(App::Private::mapCreationFailure(failure, newProject), expected);
    }

    void filePathError_data()
    {
        QTest::addColumn<Pr::Error>("error");
        QTest::addColumn<QString>("expected");
        // Only Empty and Invalid get a location message. ReservedName and every other error give
        // an empty string.
        QTest::newRow("empty") << Pr::Error::Empty << "Please provide project location path";
        QTest::newRow("invalid") << Pr::Error::Invalid << "Project location path is invalid";
        QTest::newRow("reserved has no text") << Pr::Error::ReservedName << "";
        QTest::newRow("other") << Pr::Error::FileNotFound << "";
    }

    void filePathError()
    {
        QFETCH(Pr::Error, error);
        QFETCH(QString, expected);
        QCOMPARE(mapFilePathError(error), expected);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectErrorText)
#include "tst_projecterrortext.moc"
