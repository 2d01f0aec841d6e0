// A stand-in for the outside programs that the application starts: the SDK's script interpreter
// and archive packer, the engine, the editor, xdg-mime, VS Code, dotnet. Tests copy it under the
// name they need. Every run appends one record to the file named by FAKE_PROGRAM_LOG, then
// behaves as the environment says. Each FAKE_<VAR> can also be given for one program name as
// FAKE_<NAME>_<VAR> (the name in capitals, "-" and "." as "_"), which wins, and for the runs of
// that program with a given first argument as FAKE_<NAME>_<ARGUMENT>_<VAR> (written the same way,
// such as FAKE_DOTNET_BUILD_EXIT), which wins over both.
//
//   FAKE_STDOUT, FAKE_STDERR  bytes to write, as they stand
//   FAKE_CHUNK_DELAY_MS       write each of them in two halves with this pause between
//   FAKE_SLEEP_MS             then sleep
//   FAKE_WAIT_FOR             then wait until a file of this path exists
//   FAKE_CRASH                then die of SIGSEGV when set to anything but "" or "0"
//   FAKE_EXIT                 the exit code (0 without it)
//   FAKE_APPEND_TO            before all that, append a line to this file, as a script that
//                             rewrites a file of the project
//
// Named "brk_x64" it writes the archive of "-o <archive> <folder>": the folder's sorted listing,
// only its first half when the exit code is not 0; an archive it cannot write makes it exit with 1.
// With FAKE_PAUSE_MID_ARCHIVE_MS it writes the first half, then pauses that long before the rest,
// as a packer half-way through its archive. Named "dotnet" it prints FAKE_DOTNET_VERSION
// (7.0.100 without it) for "--version".

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string programName;
std::string firstArgument;

std::string upperName(const std::string &text)
{
    std::string name;
    for (char c : text)
        name += (c == '-' || c == '.') ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

const char *setting(const std::string &variable)
{
    const std::string own = "FAKE_" + upperName(programName) + "_" + variable;
    if (!firstArgument.empty()) {
        const std::string ownRun = "FAKE_" + upperName(programName) + "_" + upperName(firstArgument)
                                   + "_" + variable;
        if (const char *value = std::getenv(ownRun.c_str()))
            return value;
    }
    if (const char *value = std::getenv(own.c_str()))
        return value;
    return std::getenv(("FAKE_" + variable).c_str());
}

int number(const std::string &variable, int fallback)
{
    const char *value = setting(variable);
    return value && *value ? std::atoi(value) : fallback;
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

// One write of the whole record, so that runs at the same time never interleave their records.
void appendRecord(int argc, char **argv)
{
    const char *log = setting("PROGRAM_LOG");
    if (!log || !*log)
        return;
    std::string record = "program " + programName + "\n";
    for (int i = 1; i < argc; ++i)
        record += std::string("arg ") + argv[i] + "\n";
    std::error_code error;
    record += "cwd " + std::filesystem::current_path(error).string() + "\n";
    const char *libraryPath = std::getenv("LD_LIBRARY_PATH");
    record += std::string("ld ") + (libraryPath ? libraryPath : "unset") + "\n";
    record += "end\n";
    const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    writeAll(fd, record.data(), record.size());
    ::close(fd);
}

void emit(int fd, const std::string &variable)
{
    const char *text = setting(variable);
    if (!text)
        return;
    const std::string bytes(text);
    const int delay = number("CHUNK_DELAY_MS", 0);
    if (delay <= 0) {
        writeAll(fd, bytes.data(), bytes.size());
        return;
    }
    const size_t half = bytes.size() / 2;
    writeAll(fd, bytes.data(), half);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    writeAll(fd, bytes.data() + half, bytes.size() - half);
}

// False when the archive could not be written, as a packer that fails to write would say.
bool writeArchive(int argc, char **argv, int exitCode)
{
    if (argc != 4 || std::string(argv[1]) != "-o")
        return true;
    std::vector<std::string> listing;
    std::error_code error;
    const std::filesystem::path folder(argv[3]);
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        listing.push_back(std::filesystem::relative(it->path(), folder, error).string());
    }
    std::sort(listing.begin(), listing.end());
    if (exitCode != 0)
        listing.resize(listing.size() / 2);
    std::ofstream archive(argv[2], std::ios::binary | std::ios::trunc);
    const int pauseMs = number("PAUSE_MID_ARCHIVE_MS", 0);
    for (size_t i = 0; i < listing.size(); ++i) {
        if (pauseMs > 0 && i == listing.size() / 2) {
            archive.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
        archive << listing[i] << "\n";
    }
    archive.close();
    if (!archive) {
        const std::string line = std::string("cannot write the archive ") + argv[2] + "\n";
        writeAll(STDERR_FILENO, line.data(), line.size());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    programName = std::filesystem::path(argv[0]).filename().string();
    if (argc > 1)
        firstArgument = argv[1];
    appendRecord(argc, argv);
    if (const char *appended = setting("APPEND_TO"); appended && *appended) {
        std::ofstream file(appended, std::ios::binary | std::ios::app);
        file << "rewritten by " << programName << "\n";
    }

    emit(STDOUT_FILENO, "STDOUT");
    emit(STDERR_FILENO, "STDERR");
    if (programName == "dotnet" && argc == 2 && std::string(argv[1]) == "--version") {
        const char *version = setting("DOTNET_VERSION");
        const std::string line = std::string(version ? version : "7.0.100") + "\n";
        writeAll(STDOUT_FILENO, line.data(), line.size());
    }

    const int sleepMs = number("SLEEP_MS", 0);
    if (sleepMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));

    if (const char *awaited = setting("WAIT_FOR"); awaited && *awaited) {
        std::error_code error;
        while (!std::filesystem::exists(awaited, error))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const char *crash = setting("CRASH");
    if (crash && *crash && std::string(crash) != "0") {
        // No core file: it would land in the working folder and take its time.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGSEGV, SIG_DFL);
        ::raise(SIGSEGV);
    }

    const int exitCode = number("EXIT", 0);
    if (programName == "brk_x64" && !writeArchive(argc, argv, exitCode) && exitCode == 0)
        return 1;
    return exitCode;
}
