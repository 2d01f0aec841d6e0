#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <sys/types.h>

// The kernel's permission checks hold only for an ordinary user, and CI runs the tests as root. A
// test function of such a case starts with
//     if (Fakes::runsAsRoot()) {
//         QVERIFY(Fakes::passesAsUnprivilegedChild());
//         return;
//     }
// and so runs again, in a child of its own, as that user: work on the worker threads, whose
// capabilities a thread of the test cannot drop, meets the checks too.
namespace Fakes {

// The user "nobody".
constexpr int UNPRIVILEGED_ID = 65534;

bool runsAsRoot();
// Runs this test program again for the current test function and data row as UNPRIVILEGED_ID
// (through setpriv), with HOME, the XDG folders and TMPDIR in a folder that the user owns and may
// reach. Whether the child passed; its output is logged when it did not.
bool passesAsUnprivilegedChild(int timeoutMs = 120000);

// Lets every user pass through the folders above the path (the isolated test folders are 0700)
// while it lives; their modes are put back as it goes.
class FoldersPassableAbove
{
public:
    explicit FoldersPassableAbove(const QString &path);
    ~FoldersPassableAbove();
    FoldersPassableAbove(const FoldersPassableAbove &) = delete;
    FoldersPassableAbove &operator=(const FoldersPassableAbove &) = delete;

private:
    QList<QPair<QByteArray, mode_t>> m_opened;
};

} // namespace Fakes
