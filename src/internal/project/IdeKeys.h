#pragma once

// Key strings of how a project's IDE is chosen.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringView>

namespace Pr {

// Blanks around the key and letter case are ignored.
tl::optional<IdeType> toIdeType(QStringView key);
QString toString(IdeType type);

} // namespace Pr
