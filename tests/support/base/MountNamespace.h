#pragma once

#include <QString>
#include <QTest>

// A bind mount shows a folder at a second path that no link names: only the device and inode
// tell the two apart. Making one needs a mount namespace of the test's own, so that nothing
// outside the test sees it. A test function of such a case starts with
// QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE() and so runs again, in a child of its own, where
// Fakes::bindMount works; where no namespace can be made, the function is skipped.
#define QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE()                                                      \
    if (!Fakes::runsInOwnMountNamespace()) {                                                       \
        if (!Fakes::canMakeMountNamespace())                                                       \
            QSKIP("no mount namespace can be made here");                                          \
        QVERIFY(Fakes::passesInOwnMountNamespace());                                               \
        return;                                                                                    \
    }

namespace Fakes {

bool runsInOwnMountNamespace();
// Whether this process may make a mount namespace and mount in it (root, or CAP_SYS_ADMIN).
bool canMakeMountNamespace();
// Runs this test program again for the current test function and data row in a new mount
// namespace whose mounts propagate nowhere, with the same environment. Whether the child passed;
// its output is logged when it did not.
bool passesInOwnMountNamespace(int timeoutMs = 120000);
// Shows the folder `source` at the existing folder `target` as well.
bool bindMount(const QString &source, const QString &target);

} // namespace Fakes
