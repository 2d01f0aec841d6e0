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

// A test function's row that starts with QUILLORY_RUN_ON_IMAGE(fileSystem) runs again, in a child
// of its own, in a mount namespace of its own where an image of that file system is mounted, with
// its temporary, home and data folders on it (and, like a child of
// QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE(), free to mount); where no such image can be mounted (no
// right, no loop device, no tools for that file system), the row is skipped, saying why.
#define QUILLORY_RUN_ON_IMAGE(fileSystem)                                                           \
    if (!Fakes::runsOnImage(fileSystem)) {                                                         \
        if (const QString noImage = Fakes::whyNoImage(fileSystem); !noImage.isEmpty())             \
            QSKIP(qPrintable(noImage));                                                            \
        QVERIFY(Fakes::passesOnImage(fileSystem));                                                 \
        return;                                                                                    \
    }

// On btrfs, stat gives every subvolume a device of its own, never the one that the mount table
// and the table of locks name: the folders are on a subvolume there.
#define QUILLORY_RUN_ON_BTRFS() QUILLORY_RUN_ON_IMAGE(Fakes::ImageFileSystem::Btrfs)

namespace Fakes {

bool runsInOwnMountNamespace();
// Whether this process may make a mount namespace and mount in it (root, or CAP_SYS_ADMIN).
bool canMakeMountNamespace();
// Runs this test program again for the current test function and data row in a new mount
// namespace whose mounts propagate nowhere, with the same environment. Whether the child passed;
// its output is logged when it did not.
bool passesInOwnMountNamespace(int timeoutMs = 120000);
// The file systems that a test's folders may be put on, each on an image of its own.
enum class ImageFileSystem {
    // The folders on a subvolume.
    Btrfs,
    // ext4 made with 128-byte inodes, which leave no room for a birth time: stat gives none.
    Ext4WithoutBirthTimes,
};
bool runsOnImage(ImageFileSystem fileSystem);
// Why no image of the file system can be mounted in a mount namespace here; empty when one can.
// Tried once for each.
QString whyNoImage(ImageFileSystem fileSystem);
// Runs this test program again for the current test function and data row with its folders on an
// image of the file system, as QUILLORY_RUN_ON_IMAGE() says. Whether the child passed; its output
// is logged when it did not.
bool passesOnImage(ImageFileSystem fileSystem, int timeoutMs = 120000);
// Shows the folder `source` at the existing folder `target` as well.
bool bindMount(const QString &source, const QString &target);

} // namespace Fakes
