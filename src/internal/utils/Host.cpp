/*
 * Answers host questions for Linux: library and executable names, usable cores, disk-full errors,
 * library search paths and the primary screen size. The screen size is read only on the GUI
 * thread. Each reading is stored in a mutex-guarded value that other threads read. Connections to
 * screen signals are made once per application so the value stays current.
 */
#include "Host.h"

#include "private/LibraryPath.h"

#include <base/SoftAssert.h>

#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <thread>

#include <sched.h>

namespace Utils::Host {

namespace {

// Worker threads must not touch QScreen: they read the size the GUI thread saw last.
QMutex recordedSizeMutex;
QSize recordedSize;

void recordSize(const QSize &size)
{
    const QMutexLocker lock(&recordedSizeMutex);
    recordedSize = size;
}

QSize lastRecordedSize()
{
    const QMutexLocker lock(&recordedSizeMutex);
    return recordedSize;
}

// Keeps the recorded size current when the primary screen changes or is resized, so that worker
// threads see it even when the GUI thread does not ask again.
void followPrimaryScreen(QGuiApplication *app)
{
    const auto follow = [](QScreen *screen) {
        if (!screen)
            return;
        recordSize(screen->size());
        // The screen is the context, so the connection ends with it; a screen that stops being
        // primary keeps its connection but records nothing.
        QObject::connect(screen, &QScreen::geometryChanged, screen, [screen] {
            if (screen == QGuiApplication::primaryScreen())
                recordSize(screen->size());
        });
    };
    follow(app->primaryScreen());
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, app, follow);
}

} // namespace

OsType osType()
{
    return OsType::Linux;
}

QString toSOName(QStringView name, QStringView version)
{
    // "ssl" with version "3" gives "libssl.so.3"; an empty version gives "libssl.so".
    QString file = QLatin1String("lib") + name.toString() + QLatin1String(".so");
    if (!version.isEmpty())
        file += QLatin1Char('.') + version.toString();
    return file;
}

QString toExecName(QStringView name)
{
    return name.toString();
}

bool isNoDiskSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

int availableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Pid 0 asks for the calling thread's mask. If the call fails, the machine's count is used,
    // which may be 0, hence the floor of 1.
    const int available = ::sched_getaffinity(0, sizeof cores, &cores) == 0
                              ? CPU_COUNT(&cores)
                              : int(std::thread::hardware_concurrency());
    return std::max(available, 1);
}

void appendEnvRPath(QProcessEnvironment &env, QStringList dirs)
{
    dirs += Private::libraryPath(env);
    Private::setLibraryPath(env, dirs);
}

QSize screenResolution()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return lastRecordedSize();
    // A new application object, after the previous one is gone, is followed anew; the same object
    // is connected only once.
    static QPointer<QGuiApplication> followed;
    if (followed != app) {
        followed = app;
        followPrimaryScreen(app);
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    BASE_ASSERT(screen, return lastRecordedSize());
    recordSize(screen->size());
    return screen->size();
}

} // namespace Utils::Host
