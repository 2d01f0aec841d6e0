#pragma once

// Constant tables that tie enumeration values to their key strings and display texts. They are
// plain arrays, so they need no initialisation and can be read from any thread.

#include <tl/optional.hpp>

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <cstddef>

namespace Pr::Private {

// How a text is compared with the keys of a table.
struct KeyRule
{
    bool trimmed;
    Qt::CaseSensitivity sensitivity;
};

// Blanks around the text are ignored, and so is letter case.
inline constexpr KeyRule TRIMMED_ANY_CASE{true, Qt::CaseInsensitive};
// The whole text must be a key, in any letter case.
inline constexpr KeyRule WHOLE_ANY_CASE{false, Qt::CaseInsensitive};
// The whole text must be a key, letter for letter.
inline constexpr KeyRule EXACT{false, Qt::CaseSensitive};

// One value with its key and its display text; either may be null when the value has none.
// A value may stand in several rows: the first row gives the key that is written, the others are
// further keys that are read.
template <typename Enum>
struct Named
{
    Enum value;
    const char *key;
    const char *display = nullptr;
};

template <typename Enum, std::size_t N>
const Named<Enum> *findValue(const Named<Enum> (&table)[N], Enum value)
{
    for (const Named<Enum> &row : table) {
        if (row.value == value)
            return &row;
    }
    return nullptr;
}

template <typename Enum, std::size_t N>
tl::optional<Enum> parseKey(const Named<Enum> (&table)[N], QStringView text, KeyRule rule)
{
    const QStringView key = rule.trimmed ? text.trimmed() : text;
    for (const Named<Enum> &row : table) {
        if (row.key && key.compare(QLatin1String(row.key), rule.sensitivity) == 0)
            return row.value;
    }
    return tl::nullopt;
}

// The written key, or an empty text when the value has none.
template <typename Enum, std::size_t N>
QString keyOf(const Named<Enum> (&table)[N], Enum value)
{
    const Named<Enum> *row = findValue(table, value);
    return row && row->key ? QString::fromLatin1(row->key) : QString();
}

// The display text as written in the table, or an empty text when the value has none.
template <typename Enum, std::size_t N>
QString displayOf(const Named<Enum> (&table)[N], Enum value)
{
    const Named<Enum> *row = findValue(table, value);
    return row ? QString::fromLatin1(row->display) : QString();
}

} // namespace Pr::Private
