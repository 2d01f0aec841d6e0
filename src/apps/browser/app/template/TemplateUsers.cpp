/*
 * Keeps a per-id count in a hash, and drops an id once its count falls back to zero.
 */
#include "TemplateUsers.h"

#include <base/SoftAssert.h>

namespace App {

void TemplateUsers::add(const QByteArray &id)
{
    ++m_counts[id];
}

bool TemplateUsers::remove(const QByteArray &id)
{
    const auto users = m_counts.find(id);
    BASE_ASSERT(users != m_counts.end() && *users > 0, return false);
    if (--*users == 0)
        m_counts.erase(users);
    return true;
}

} // namespace App
