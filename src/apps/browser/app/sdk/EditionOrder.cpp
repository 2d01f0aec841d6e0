/*
 * Ranks SDK edition ids in a fixed list and compares two ids by where each stands in it.
 */
#include "EditionOrder.h"

namespace App {

const QVector<QByteArray> &SORTED_EDITIONS()
{
    static const QVector<QByteArray> editions{
        "gantry-bin_editor", "orrery-bin_editor", "tessel-bin",         "tessel-bin_pro",
        "revel-bin",         "gantry-evaluation", "gantry-bin",         "gantry-src",
        "cairn-evaluation",  "cairn-bin",         "orrery-evaluation",  "orrery-bin",
        "orrery-bin_channel", "orrery-src",
    };
    return editions;
}

qint8 editionLessThan(const QByteArray &a, const QByteArray &b)
{
    const int left = SORTED_EDITIONS().indexOf(a);
    const int right = SORTED_EDITIONS().indexOf(b);
    // For a at index 3 and b at index 1 this gives (3 > 1) - (3 < 1) = 1 - 0 = +1. Two unlisted
    // ids both give -1 and compare 0.
    return static_cast<qint8>((left > right) - (left < right));
}

} // namespace App
