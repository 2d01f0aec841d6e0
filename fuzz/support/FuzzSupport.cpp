/*
 * Provides the shared helpers: creating a quiet application object only when none exists, copying
 * the input into Qt bytes, and aborting with a reason.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // These are static because the application object keeps the argument count and vector it is
    // given for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // The handler is installed before the application is built, so that messages from its
    // construction are silenced too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QCoreApplication application(argc, argv);
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

void fail(const char *reason)
{
    std::fprintf(stderr, "fuzz target: %s\n", reason);
    // Aborting lets the fuzzer record the run as a crash and keep its input.
    std::abort();
}

} // namespace Fuzz
