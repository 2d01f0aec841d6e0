/*
 * Stores a project's count of failed steps, and whether they came at creation, under two keys in
 * one per-project group of the configuration file, and reads them back. forget removes the whole
 * group. Each entry point first checks the id against the allowed characters, so an id holding a
 * slash is never written, removed or read.
 */
#include "StoredProblems.h"

#include <config/IConfigFile.h>

#include <QRegularExpression>

namespace App::Private {
namespace {

const QString PROBLEMS_GROUP = QStringLiteral("project/problems/");

// A project id becomes part of a configuration key only when it cannot name another key.
bool isStorableId(const QString &projectId)
{
    // Letters, digits, braces, underscore and hyphen only; an id holding '/' fails the match.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9{}_-]+$"));
    return allowed.match(projectId).hasMatch();
}

QString countKey(const QString &projectId)
{
    return PROBLEMS_GROUP + projectId + QStringLiteral("/count");
}

QString creationKey(const QString &projectId)
{
    return PROBLEMS_GROUP + projectId + QStringLiteral("/at_creation");
}

} // namespace

StoredProblems::StoredProblems(Cf::IConfigFile &config)
    : m_config(config)
{}

void StoredProblems::keep(const QString &projectId, Problems problems)
{
    // A count of zero or less writes nothing and leaves any stored keys as they were.
    if (!isStorableId(projectId) || problems.count <= 0)
        return;
    m_config.setValue(countKey(projectId), problems.count);
    m_config.setValue(creationKey(projectId), problems.atCreation);
}

void StoredProblems::forget(const QString &projectId)
{
    if (!isStorableId(projectId))
        return;
    // Removing the group drops both keys at once.
    m_config.remove(PROBLEMS_GROUP + projectId);
}

tl::optional<StoredProblems::Problems> StoredProblems::find(const QString &projectId) const
{
    if (!isStorableId(projectId))
        return tl::nullopt;
    bool ok = false;
    const int count = m_config.getValue(countKey(projectId)).toInt(&ok);
    // A missing or non-numeric count fails toInt, so find returns empty; a stored count of zero or
    // less also reads as none.
    if (!ok || count <= 0)
        return tl::nullopt;
    return Problems{count, m_config.getValue(creationKey(projectId)).toBool()};
}

} // namespace App::Private
