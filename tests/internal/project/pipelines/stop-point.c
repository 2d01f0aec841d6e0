// Loaded into a project task runner (LD_PRELOAD) to hold it for good at one moment, where a test
// kills it:
//   QUILLORY_STOP_BEFORE_RENAME=<name>  before a file is renamed to a path whose last part is <name>
//   QUILLORY_STOP_AFTER_RENAME=<name>   right after that rename
//   QUILLORY_STOP_BEFORE_UNLINK=<name>  before a path whose last part is <name> is removed
//   QUILLORY_STOP_OCCURRENCE=<n>        at the n-th such call instead of the first
// On the stop it creates the file QUILLORY_STOP_MARKER and sleeps until killed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int namesOnce(const char *variable, const char *path)
{
    const char *name = getenv(variable);
    const char *slash = strrchr(path, '/');
    return name && *name && strcmp(slash ? slash + 1 : path, name) == 0;
}

// Counts the calls that match, so that the stop comes at the occurrence asked for.
static int names(const char *variable, const char *path)
{
    static int seen;
    if (!namesOnce(variable, path))
        return 0;
    const char *occurrence = getenv("QUILLORY_STOP_OCCURRENCE");
    const int wanted = occurrence && *occurrence ? atoi(occurrence) : 1;
    return __atomic_add_fetch(&seen, 1, __ATOMIC_SEQ_CST) == wanted;
}

static void stopHere(void)
{
    const char *marker = getenv("QUILLORY_STOP_MARKER");
    if (marker)
        close(open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (;;)
        pause();
}

int rename(const char *from, const char *to)
{
    int (*next)(const char *, const char *) = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    if (names("QUILLORY_STOP_BEFORE_RENAME", to))
        stopHere();
    const int result = next(from, to);
    if (names("QUILLORY_STOP_AFTER_RENAME", to))
        stopHere();
    return result;
}

// The door renames within the folder it opened.
int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    int (*next)(int, const char *, int, const char *) =
        (int (*)(int, const char *, int, const char *))dlsym(RTLD_NEXT, "renameat");
    if (names("QUILLORY_STOP_BEFORE_RENAME", to))
        stopHere();
    const int result = next(fromFolder, from, toFolder, to);
    if (names("QUILLORY_STOP_AFTER_RENAME", to))
        stopHere();
    return result;
}

// A new file lands without replacing anything.
int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    int (*next)(int, const char *, int, const char *, unsigned int) =
        (int (*)(int, const char *, int, const char *, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    if (names("QUILLORY_STOP_BEFORE_RENAME", to))
        stopHere();
    const int result = next(fromFolder, from, toFolder, to, flags);
    if (names("QUILLORY_STOP_AFTER_RENAME", to))
        stopHere();
    return result;
}

int unlink(const char *path)
{
    int (*next)(const char *) = (int (*)(const char *))dlsym(RTLD_NEXT, "unlink");
    if (names("QUILLORY_STOP_BEFORE_UNLINK", path))
        stopHere();
    return next(path);
}
