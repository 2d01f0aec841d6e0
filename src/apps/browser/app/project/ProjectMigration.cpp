// What the upgrade dialog may offer to migrate, and what the user is told when a migration
// reported problems.
#include "ProjectPresenter.h"

#include <browser/app/project_creator/ProjectCreator.h>

#include <project/MigrationInfo.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QSet>
#include <QUrl>

namespace App {
namespace {

// Only this many distinct error lines reach the dialog; the rest are only counted. For example, 73
// distinct errors show the first 50 and pass 23 as omitted.
constexpr int MAX_SHOWN_MIGRATION_ERRORS = 50;
// SDK releases after this one migrate project sources.
constexpr ushort LAST_INTERNAL_VERSION_WITHOUT_SOURCE_MIGRATION = 56;

// Gives the dialog title for each log kind. A kind outside the three cases gets an empty title.
QString migrationLogTitle(Pr::MigrationLog::Kind kind)
{
    switch (kind) {
    case Pr::MigrationLog::Kind::Content:
        return QObject::tr("Content Migration Log");
    case Pr::MigrationLog::Kind::Source:
        return QObject::tr("Source Migration Log");
    case Pr::MigrationLog::Kind::Template:
        return QObject::tr("Template Migration Log");
    }
    return {};
}

} // namespace

// Source migration is offered only above the constant. An SDK with internal version 56 gets no
// such choice, and one with 57 does.
bool ProjectPresenter::isSourceMigrationAvailable(ushort sdk_internal_version) const
{
    return sdk_internal_version > LAST_INTERNAL_VERSION_WITHOUT_SOURCE_MIGRATION;
}

// Builds the choices the upgrade dialog may tick. Only the kinds that getMigrationInfo reports for
// moving this project from its current SDK version to the target SDK are offered, in the fixed
// order C++, VS Code, .csproj. An unknown project or SDK still gives a model, an empty one. The
// model is allocated here on each call, and the presenter keeps no pointer to it.
QAbstractItemModel *ProjectPresenter::migrationFlagsModel(const QString &sdk_id,
                                                          const QString &project_id) const
{
    QVector<std::pair<Pr::MigrationFlags, QString>> choices;
    const auto project = m_projects.find(project_id);
    const auto target = m_packages.findSdkById(sdk_id);
    if (project && target) {
        const Pr::MigrationInfo info = Pr::getMigrationInfo(
            *target, project->getSdk().version, getProjectPath(project_id), project->settings);
        if (info.source)
            choices.append({Pr::MigrationFlags::Source, QObject::tr("C++ Files")});
        if (info.vscode)
            choices.append({Pr::MigrationFlags::VsCode, QObject::tr("VS Code Files")});
        if (info.csproj)
            choices.append({Pr::MigrationFlags::CSProj, QObject::tr(".csproj Files")});
    }
    return new QtExtras::KeyValueModel<Pr::MigrationFlags, QString>(choices);
}

void ProjectPresenter::on_migration_finished(const QString &project_id,
                                             const Pr::MigrationReport &report)
{
    // A clean report shows nothing. A failed report still shows the dialog with no error lines,
    // and errors without a failure show it too.
    if (!report.failed && report.errors.isEmpty())
        return;
    // Duplicates are dropped before counting, so the omitted count covers distinct lines only.
    QStringList distinct = report.errors;
    distinct.removeDuplicates();
    // The max keeps the omitted count at zero when there are fewer errors than the limit.
    const int omitted = std::max(0, static_cast<int>(distinct.size()) - MAX_SHOWN_MIGRATION_ERRORS);
    const QStringList errors = distinct.mid(0, MAX_SHOWN_MIGRATION_ERRORS);

    QVariantList logs;
    // Each log becomes a map of its title and a local-file URL that the dialog can open.
    for (const Pr::MigrationLog &log : report.logs) {
        logs.append(QVariantMap{{QStringLiteral("title"), migrationLogTitle(log.kind)},
                                {QStringLiteral("url"), QUrl::fromLocalFile(log.path).toString()}});
    }
    // The backup map stays empty when the creator knows no backup path for the project, and then
    // the dialog gets no link.
    QVariantMap backup;
    if (const tl::optional<QString> path = m_creator.backupPath(project_id)) {
        backup.insert(QStringLiteral("path"), *path);
        backup.insert(QStringLiteral("url"), QUrl::fromLocalFile(*path).toString());
    }
    Q_EMIT migrationProblemsFound(report.failed, errors, omitted, logs, backup);
}

} // namespace App
