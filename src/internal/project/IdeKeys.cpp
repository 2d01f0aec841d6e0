/*
 * Maps each IdeType to its key string and back through one shared table, so parsing and printing
 * stay in step.
 */
#include "IdeKeys.h"

#include "private/KeyTable.h"

namespace Pr {
namespace {

constexpr Private::Named<IdeType> IDE_TYPES[] = {
    {IdeType::Default, "default"},
    {IdeType::Custom, "custom"},
};

} // namespace

tl::optional<IdeType> toIdeType(QStringView key)
{
    return Private::parseKey(IDE_TYPES, key, Private::TRIMMED_ANY_CASE);
}

QString toString(IdeType type)
{
    return Private::keyOf(IDE_TYPES, type);
}

} // namespace Pr
