#pragma once

#include <QString>

#include <ostream>

namespace Rest::Private {

// Writes a text to a debug stream in the local 8-bit encoding:
// `stream << "name: " << Local8Bit{record.name};`
struct Local8Bit
{
    QString text;
};

std::ostream &operator<<(std::ostream &stream, const Local8Bit &text);

// Writes what `form` gives for each element of `range`, with `separator` between two of them.
template <class Range, class Form>
std::ostream &writeSeparated(std::ostream &stream, const Range &range, const char *separator,
                             Form form)
{
    const char *before = "";
    for (const auto &element : range) {
        stream << before << form(element);
        before = separator;
    }
    return stream;
}

template <class Range>
std::ostream &writeSeparated(std::ostream &stream, const Range &range, const char *separator)
{
    return writeSeparated(stream, range, separator, [](const auto &element) -> const auto & {
        return element;
    });
}

} // namespace Rest::Private
