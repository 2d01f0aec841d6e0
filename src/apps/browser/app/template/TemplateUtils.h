#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <tl/optional.hpp>

#include <vector>

// Template versions are SDK versions followed by "_" and a build number ("2.16.1_12"); edition
// keys are the lower-case names that a template card shows ("tessel" ... "orrery").
namespace App::TemplateUtils {

// -1, 0 or +1 as left is older than, the same as or newer than right: by the version's numbers,
// then by the build number. Empty when either side is no version or has no numeric build number.
tl::optional<qint8> versionCompare(const QString &left, const QString &right);

// A descending sort predicate: whether left is newer than right. Unordered pairs give false.
bool versionGreaterThan(const QString &left, const QString &right);

// Whether an SDK of sdkVersion can use a template version that lists these dependencies: an entry
// with the same four numbers (tags ignored) or an entry that is no version at all resolves.
bool isDependencyResolved(const QStringList &dependencies, const QString &sdkVersion);

// The edition key of an SDK product id, found by its "tier..." part.
tl::optional<QString> getEditionByProductId(const QByteArray &productId);

// The edition keys of the product ids in their order, each key once.
QStringList getEditions(const std::vector<QByteArray> &productIds);

// A descending sort predicate over edition keys: "orrery" first, unknown keys last.
bool editionGreaterThan(const QString &left, const QString &right);

// The caption of a catalogue topic in the interface's language: a known key (its letter case aside)
// is translated, any other is shown as the catalogue names it.
QString topicCaption(const QString &topic);

} // namespace App::TemplateUtils
