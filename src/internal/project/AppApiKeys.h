#pragma once

// Key strings and display texts of project APIs, and the groups they belong to.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QSet>
#include <QString>
#include <QStringView>

namespace Pr {

// Blanks around the key and letter case are ignored; masks have no key.
tl::optional<AppApi> toAppApi(QStringView key);
// Single APIs only: a mask or no API gives an empty text after a soft assertion.
QString toString(AppApi api);
QString toDisplayString(AppApi api);
// The display text of a key; empty, after a soft assertion, for an unknown key.
QString appApiStringToDisplayString(const QString &key);

// Whether `apis` holds at least one API and only APIs of the group.
bool isCppApi(AppApis apis);
bool isCsApi(AppApis apis);
bool isVsApi(AppApis apis);
bool isSupportedOnPlatform(AppApis apis);

// The APIs of this platform.
QSet<AppApi> getAllApis();
QSet<AppApi> filterByPlatform(const QSet<AppApi> &apis);

} // namespace Pr
