// Loaded into instance_helper (LD_PRELOAD) by tst_instanceguard:
//   QUILLORY_HOLD_AFTER_OPEN=<name>   holds the start right after it opens a path whose last part is <name>
//   QUILLORY_HOLD_OCCURRENCE=<n>      at the n-th such open instead of the first
//   QUILLORY_HOLD_MARKER=<path>       made when the hold begins
//   QUILLORY_HOLD_RELEASE=<path>      the hold ends once this file is there
//   QUILLORY_NETWORK_LOCKS=1          an exclusive flock through a descriptor not open for writing
//                                     fails with EBADF, as on a network file system
//   QUILLORY_SLEEP_RECORD=<path>      each sleep of the program adds a line to this file: its length
//                                     in microseconds
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <stdio.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

// Long enough for any test, short enough that a forgotten release ends the start.
#define HOLD_ROUNDS 20000
#define HOLD_ROUND_US 1000

static int names(const char *path)
{
    static int seen;
    const char *name = getenv("QUILLORY_HOLD_AFTER_OPEN");
    const char *slash = strrchr(path, '/');
    if (!name || !*name || strcmp(slash ? slash + 1 : path, name) != 0)
        return 0;
    const char *occurrence = getenv("QUILLORY_HOLD_OCCURRENCE");
    const int wanted = occurrence && *occurrence ? atoi(occurrence) : 1;
    return __atomic_add_fetch(&seen, 1, __ATOMIC_SEQ_CST) == wanted;
}

static void holdHere(void)
{
    const int saved = errno;
    const char *marker = getenv("QUILLORY_HOLD_MARKER");
    const char *release = getenv("QUILLORY_HOLD_RELEASE");
    if (marker)
        close(open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (int round = 0; release && round < HOLD_ROUNDS && access(release, F_OK) != 0; ++round)
        usleep(HOLD_ROUND_US);
    errno = saved;
}

static int openAndHold(const char *symbol, const char *path, int flags, va_list rest)
{
    int (*next)(const char *, int, ...) = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, symbol);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    const int fd = next(path, flags, mode);
    if (names(path))
        holdHere();
    return fd;
}

int open(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAndHold("open", path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAndHold("open64", path, flags, rest);
    va_end(rest);
    return fd;
}

int flock(int fd, int operation)
{
    int (*next)(int, int) = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    if (getenv("QUILLORY_NETWORK_LOCKS") && (operation & LOCK_EX) && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return next(fd, operation);
}

int nanosleep(const struct timespec *duration, struct timespec *rest)
{
    int (*next)(const struct timespec *, struct timespec *) =
        (int (*)(const struct timespec *, struct timespec *))dlsym(RTLD_NEXT, "nanosleep");
    const char *record = getenv("QUILLORY_SLEEP_RECORD");
    if (record && duration) {
        const int saved = errno;
        const int fd = open(record, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char line[32];
            const long long us = (long long)duration->tv_sec * 1000000 + duration->tv_nsec / 1000;
            const int length = snprintf(line, sizeof line, "%lld\n", us);
            if (length > 0)
                (void)!write(fd, line, (size_t)length);
            close(fd);
        }
        errno = saved;
    }
    return next(duration, rest);
}
