/*
 * Restarts the test program through a session script unless an environment variable shows it is
 * already running inside one. It also tells whether a missing secret store may be skipped.
 */
#include "SecretServiceSession.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace Fakes {

void enterSecretServiceSession(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QUILLORY_SECRET_SERVICE_SESSION"))
        return;
    std::vector<char *> arguments;
    arguments.push_back(const_cast<char *>(QUILLORY_SECRET_SERVICE_SESSION_SCRIPT));
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // execv returns only on failure, so the report and exit below run only then.
    execv(arguments.front(), arguments.data());
    std::fprintf(stderr, "Cannot run %s: %s\n", arguments.front(), std::strerror(errno));
    std::exit(1);
}

bool secretServiceRequired()
{
    return !qEnvironmentVariableIsSet("QUILLORY_ALLOW_NO_SECRET_SERVICE");
}

} // namespace Fakes
