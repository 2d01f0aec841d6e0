/*
 * Reads the calling thread's capability sets with capget, clears DAC override, DAC read-search and
 * fowner from the effective set, and applies the result with capset. The destructor writes the
 * saved sets back.
 */
#include "PermissionOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace Fakes {

WithoutPermissionOverride::WithoutPermissionOverride()
{
    m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    m_ok = m_ok && ::syscall(SYS_capset, &m_header, reduced) == 0;
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    ::syscall(SYS_capset, &m_header, m_saved);
}

} // namespace Fakes
