#pragma once

#include <tl/optional.hpp>

#include <QMetaEnum>
#include <QString>

// The enumerator name of a parse result, or an empty text when there is none. Tests compare
// names because QCOMPARE cannot print these enumerations: argument-dependent lookup prefers the
// project's own toString overloads to QTest's.
template <typename Enum>
QString nameOf(const tl::optional<Enum> &value)
{
    if (!value)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(*value)));
}
