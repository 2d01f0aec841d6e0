#pragma once

// Starts things for a known project: its application, the engine editor on it and an IDE on its
// build files. Run errors are returned for the caller to show; every successful start of the
// application or the editor, and every custom IDE tool start, is announced with projectRunned.

#include <project/LaunchSettings.h>
#include <project/Project.h>
#include <project/RunError.h>

#include <fs/IFileSystem.h>

#include <tl/optional.hpp>

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace Sttgs {
class Settings;
}

namespace Pr {

class PackageProvider;
class ProjectManager;
struct RunOpts;

class ProjectRunner : public QObject
{
    Q_OBJECT

public:
    // The MIME type name of a file; empty when it has none or only the default one.
    using MimeTypeOf = std::function<QString(const QString &file)>;

    static constexpr std::chrono::milliseconds DEFAULT_MIME_QUERY_TIMEOUT{2000};

    ProjectRunner(const Fs::IFileSystem &fs, const ProjectManager &projects,
                  const PackageProvider &packages, const Sttgs::Settings &settings,
                  QObject *parent = nullptr);
    // For tests: the MIME lookup and how long "xdg-mime" may take to answer.
    ProjectRunner(const Fs::IFileSystem &fs, const ProjectManager &projects,
                  const PackageProvider &packages, const Sttgs::Settings &settings,
                  MimeTypeOf mimeTypeOf, std::chrono::milliseconds mimeQueryTimeout,
                  QObject *parent = nullptr);

    // A world, when given, replaces the project's start world; one whose name cannot be passed to
    // the engine starts nothing (WorldRefused). A Custom application whose file name is not one
    // path component is not started (CustomApplicationNotFound).
    RunResult runProject(const QString &id, const Project &project,
                         const tl::optional<RunSettings> &settings, const QString &world) const;
    RunResult runEditor(const QString &id, const Project &project,
                        const tl::optional<EditSettings> &settings, const QString &world) const;
    // Reports nothing: a failed start of VS Code falls back to the desktop's handler.
    void runIde(const QString &id, const Project &project,
                const tl::optional<IdeSettings> &settings) const;

signals:
    void projectRunned(Pr::Project project) const;

private:
    RunError fill_project_error_details(const RunError &error, const Project &project,
                                        const QString &root,
                                        const tl::optional<RunSettings> &settings) const;
    RunError fill_editor_error_details(const RunError &error, const Project &project,
                                       const QString &root, bool debug) const;
    RunResult applyCommonOptions(RunOpts &opts, const Project &project, const QString &world) const;
    bool tryOpenInVscode(const QString &file) const;
    bool hasAssociatedNonVscodeApp(const QString &file) const;

    const Fs::IFileSystem &m_fs;
    const ProjectManager &m_projects;
    const PackageProvider &m_packages;
    const Sttgs::Settings &m_settings;
    MimeTypeOf m_mimeTypeOf;
    std::chrono::milliseconds m_mimeQueryTimeout;
};

} // namespace Pr
