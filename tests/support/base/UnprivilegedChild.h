#pragma once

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

} // namespace Fakes
