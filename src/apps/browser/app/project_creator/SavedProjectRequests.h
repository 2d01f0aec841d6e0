#pragma once

#include "ProjectCreatorSerializer.h"

#include <QObject>
#include <QString>

namespace Pk {
class SdkRegistry;
class TemplateRegistry;
} // namespace Pk
namespace Pr {
class PackageProvider;
class ProjectManager;
} // namespace Pr

namespace App {

class ProjectCreator;

// The project creator's queue kept in a file, so that neither a sign-out, a quit nor a kill loses
// a request (a project made from a samples pack is the samples pack page's to keep): the file is
// written whenever the queue gains or loses an entry, and read back at the next session start,
// where each request is checked before it is issued again. The file may have been edited or
// damaged since: nothing in it is trusted. GUI thread only.
class SavedProjectRequests : public QObject
{
    Q_OBJECT

public:
    SavedProjectRequests(QString path, ProjectCreator &creator, Pr::ProjectManager &projects,
                         Pr::PackageProvider &packages, Pk::SdkRegistry &sdks, Pk::TemplateRegistry &templates);

    QString path() const { return m_path; }

    // Writes the queue and the requests held back for an online session. Until the restore, the
    // file's requests are an earlier run's: read once, they are written beside the queue, and a
    // request of this run that has ended is never written back. A file that cannot be read or is
    // damaged is left for the restore to report. A failed write leaves the previous file as it was.
    void save();
    // Issues the requests of the file that pass their checks; offline, those whose SDK or template
    // is not installed stay for the next online session. The file then holds the queue, also in
    // place of a file that could not be read.
    void restore(bool online);
    // The create requests that wait for an online session: creations in flight all the same.
    QVector<ProjectCreator::CreateRequest> heldBackCreates() const { return m_heldBack.creates; }

private:
    struct SavedFile
    {
        bool present = false;
        bool opened = true;
        // Empty when there is no file or it is damaged.
        tl::optional<ProjectCreatorSerializer::Data> data;
    };

    SavedFile readFile() const;
    const SavedFile &earlierRun();
    // Why a request read from the file must not be issued; empty when it may be.
    QString refusal(const ProjectCreator::CreateRequest &request) const;
    QString refusal(ProjectCreator::ConfigureRequest &request) const;
    QString refusal(ProjectCreator::CrossOsUpgradeRequest &request) const;
    QString refusalOfConfig(const Pr::Config &config) const;
    // The registered project of a configure or cross-OS request, filled in; else why not.
    template <typename Request>
    QString refreshFromRegistry(Request &request) const;
    bool hasPackages(const QByteArray &sdkId, const QByteArray &templateId) const;
    void restoreFrom(ProjectCreatorSerializer::Data data, bool online);
    void removeFile() const;

    QString m_path;
    ProjectCreator &m_creator;
    Pr::ProjectManager &m_projects;
    Pr::PackageProvider &m_packages;
    Pk::SdkRegistry &m_sdks;
    Pk::TemplateRegistry &m_templates;
    // Requests of an offline session that wait for an online one; saved with the queue.
    ProjectCreatorSerializer::Data m_heldBack;
    // The file as this run found it, until the restore.
    tl::optional<SavedFile> m_earlier;
    bool m_restored = false;
    bool m_restoring = false;
};

} // namespace App
