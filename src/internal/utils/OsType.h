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

// A set of the systems of SUPPORTED_OSES; other values are never members and adding one changes
// nothing.
class OsSet
{
public:
    bool contains(OsType os) const;
    void add(OsType os);
    void remove(OsType os);
    bool any() const;

    friend bool operator==(const OsSet &lhs, const OsSet &rhs) { return lhs.m_flags == rhs.m_flags; }
    friend bool operator!=(const OsSet &lhs, const OsSet &rhs) { return !(lhs == rhs); }

private:
    // Indexed by the value of OsType.
    std::array<quint8, 2> m_flags{};
};

// "windows", "linux" or "cross"; "other (N)" for any other value N.
QByteArray osTypeToString(OsType type);

// The tag of a key string, ignoring ASCII case; Other for anything else.
OsType osTypeFromString(const QByteArray &key);

std::ostream &operator<<(std::ostream &stream, OsType type);

} // namespace Utils
