#pragma once

// Key strings and sort weights of SDK editions and SDK types. Keys are read without regard to
// blanks around them or to letter case.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

namespace Pr {

tl::optional<Edition> toEdition(const QByteArray &key);
// "Gantry" is written with a capital initial: installed SDKs name their archives and folders
// after it.
QString toString(Edition edition);
// Ranks editions when choosing the SDKs a project may move to; 0 for an unknown value.
quint16 getWeight(Edition edition);

tl::optional<SdkType> toSdkType(const QByteArray &key);
QString toString(SdkType type);
quint16 getWeight(SdkType type);

} // namespace Pr
