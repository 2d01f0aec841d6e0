#pragma once

#include <linux/capability.h>

// While it lives, the calling thread opens, makes and lists files as its user's permissions allow,
// even as root: the capabilities that override them are out of its effective set. A permission
// case of code that runs on the test's own thread (the program in the test's process) uses it where
// a child that drops to an unprivileged user cannot be.
namespace Fakes {

class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

    bool isActive() const { return m_ok; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_ok = false;
};

} // namespace Fakes
