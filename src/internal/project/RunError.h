#pragma once

// Why a start of an engine program failed, with the details of each kind. The numbers are what
// the project pages compare; they are never renumbered.

#include <base/ErrorPayload.h>

#include <tl/expected.hpp>

#include <QString>
#include <QtGlobal>

#include <utility>

namespace Pr {

enum class RunErrorType : qint32 {
    ApplicationNotFound = 0,
    EditorNotFound = 1,
    ConfigurationMismatch = 2,
    CustomApplicationNotFound = 3,
    DotnetNotFound = 4,
    LaunchFailed = 5,
    Unknown = 6,
    WorldRefused = 7,
};

using RunErrorPayload = Base::ErrorPayload<RunErrorType>;
using RunError = Base::Error<RunErrorPayload>;
using RunResult = tl::expected<void, RunError>;

template<typename P, RunErrorType Tag>
using RunPayload = Base::TaggedPayload<RunErrorPayload, P, Tag>;

struct ApplicationNotFoundPayload
    : RunPayload<ApplicationNotFoundPayload, RunErrorType::ApplicationNotFound>
{
    explicit ApplicationNotFoundPayload(QString path) : path(std::move(path)) {}
    // The full path of the binary that is not there.
    QString path;
};

struct EditorNotFoundPayload : RunPayload<EditorNotFoundPayload, RunErrorType::EditorNotFound>
{
    explicit EditorNotFoundPayload(QString path) : path(std::move(path)) {}
    QString path;
};

struct ConfigurationMismatchPayload
    : RunPayload<ConfigurationMismatchPayload, RunErrorType::ConfigurationMismatch>
{
    ConfigurationMismatchPayload(QString path, QString otherPath, bool debug)
        : path(std::move(path)), otherPath(std::move(otherPath)), debug(debug)
    {}
    // The binary that is not there.
    QString path;
    // The binary of the other build configuration, which is there.
    QString otherPath;
    // Whether the missing binary is the debug build.
    bool debug = false;
};

struct CustomApplicationNotFoundPayload
    : RunPayload<CustomApplicationNotFoundPayload, RunErrorType::CustomApplicationNotFound>
{
    CustomApplicationNotFoundPayload(QString appName, QString path)
        : appName(std::move(appName)), path(std::move(path))
    {}
    // The application's file name from the project's run settings.
    QString appName;
    QString path;
};

// The "dotnet" driver is not on the executable search path.
struct DotnetNotFoundPayload : RunPayload<DotnetNotFoundPayload, RunErrorType::DotnetNotFound>
{};

struct LaunchFailedPayload : RunPayload<LaunchFailedPayload, RunErrorType::LaunchFailed>
{
    LaunchFailedPayload(QString path, QString message)
        : path(std::move(path)), message(std::move(message))
    {}
    // The program that was started.
    QString path;
    // The system's text for the failed start.
    QString message;
};

struct UnknownErrorPayload : RunPayload<UnknownErrorPayload, RunErrorType::Unknown>
{};

// The world asked for cannot be passed to the engine: its name could end the console command and
// start another one. Nothing was started.
struct WorldRefusedPayload : RunPayload<WorldRefusedPayload, RunErrorType::WorldRefused>
{
    explicit WorldRefusedPayload(QString world) : world(std::move(world)) {}
    QString world;
};

template<typename P, typename... Args>
tl::unexpected<RunError> makeRunError(Args &&...args)
{
    return tl::make_unexpected(RunError::make<P>(std::forward<Args>(args)...));
}

} // namespace Pr
