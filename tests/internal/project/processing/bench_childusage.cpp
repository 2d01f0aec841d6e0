// Runs a program as its child and writes "<succeeded 0|1> <wall ms> <peak resident KiB>" to a
// file: bench_childusage <result file> <program> [arguments...]. A child's peak resident size
// starts from the size of the process that spawned it; spawned from this small one instead of a
// benchmark with Qt and its generated data loaded, the figure is the contender's own.

#include <cstdio>
#include <ctime>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

long long nowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const long long start = nowMs();
    pid_t pid = 0;
    int status = 0;
    const bool ok = ::posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) == 0
                    && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const long long ms = nowMs() - start;
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    FILE *result = std::fopen(argv[1], "w");
    if (!result)
        return 1;
    std::fprintf(result, "%d %lld %ld\n", ok ? 1 : 0, ms, usage.ru_maxrss);
    return std::fclose(result) == 0 ? 0 : 1;
}
