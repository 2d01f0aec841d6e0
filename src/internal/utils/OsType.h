#pragma once

#include <QByteArray>
#include <QObject>

#include <array>
#include <ostream>

namespace Utils {
Q_NAMESPACE

// The operating system that a package or project is meant for.
enum class OsType {
    Win = 0,
    Linux = 1,
    Cross = 2,
    Other = 3,
};
Q_ENUM_NS(OsType)

// The systems that a cross-OS project covers, in the order their settings are kept.
inline constexpr std::array<OsType, 2> SUPPORTED_OSES{OsType::Win, OsType::Linux};

// "windows", "linux" or "cross"; "other (N)" for any other value N.
QByteArray osTypeToString(OsType type);

// The tag of a key string, ignoring ASCII case; Other for anything else.
OsType osTypeFromString(const QByteArray &key);

std::ostream &operator<<(std::ostream &stream, OsType type);

} // namespace Utils
