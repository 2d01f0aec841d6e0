/*
 * Maps SDK editions and SDK types to and from their key strings, and gives each value a fixed
 * weight. Parsing ignores surrounding blanks and letter case, so "gantry" reads as Gantry even
 * though its written key is capitalised. The weights come from separate tables searched in order.
 */
#include "SdkKeys.h"

#include "private/KeyTable.h"

namespace Pr {
namespace {

using Private::Named;

constexpr Named<Edition> EDITIONS[] = {
    {Edition::Tessel, "tessel"},
    {Edition::Revel, "revel"},
    {Edition::Gantry, "Gantry"},
    {Edition::Orrery, "orrery"},
    {Edition::Cairn, "cairn"},
};

constexpr Named<SdkType> SDK_TYPES[] = {
    {SdkType::Bin, "bin"},
    {SdkType::Src, "src"},
    {SdkType::BinChannel, "bin_channel"},
    {SdkType::BinPro, "bin_pro"},
    {SdkType::BinEditor, "bin_editor"},
    {SdkType::Evaluation, "evaluation"},
};

// One row of a weight table; several values may share a weight, as Gantry and Cairn do at 300.
template <typename Enum>
struct Weighted
{
    Enum value;
    quint16 weight;
};

constexpr Weighted<Edition> EDITION_WEIGHTS[] = {
    {Edition::Tessel, 200}, {Edition::Revel, 200}, {Edition::Gantry, 300},
    {Edition::Orrery, 400}, {Edition::Cairn, 300},
};

constexpr Weighted<SdkType> SDKTYPE_WEIGHTS[] = {
    {SdkType::Bin, 200},       {SdkType::Src, 300},       {SdkType::BinChannel, 200},
    {SdkType::BinPro, 250},    {SdkType::BinEditor, 200}, {SdkType::Evaluation, 100},
};

// Linear search in table order. A value with no row gets 0, below every listed weight.
template <typename Enum, std::size_t N>
quint16 weightOf(const Weighted<Enum> (&table)[N], Enum value)
{
    for (const Weighted<Enum> &row : table) {
        if (row.value == value)
            return row.weight;
    }
    return 0;
}

} // namespace

tl::optional<Edition> toEdition(const QByteArray &key)
{
    // The bytes are decoded as UTF-8 before matching.
    return Private::parseKey(EDITIONS, QString::fromUtf8(key), Private::TRIMMED_ANY_CASE);
}

QString toString(Edition edition)
{
    return Private::keyOf(EDITIONS, edition);
}

quint16 getWeight(Edition edition)
{
    return weightOf(EDITION_WEIGHTS, edition);
}

tl::optional<SdkType> toSdkType(const QByteArray &key)
{
    return Private::parseKey(SDK_TYPES, QString::fromUtf8(key), Private::TRIMMED_ANY_CASE);
}

QString toString(SdkType type)
{
    return Private::keyOf(SDK_TYPES, type);
}

quint16 getWeight(SdkType type)
{
    return weightOf(SDKTYPE_WEIGHTS, type);
}

} // namespace Pr
