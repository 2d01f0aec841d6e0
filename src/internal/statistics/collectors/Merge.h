#pragma once

#include <QVariant>

namespace Statistics::Merge {

// The entries of `first` followed by those of `second`; a side that is no list counts as empty.
QVariant doAppend(const QVariant &first, const QVariant &second);

} // namespace Statistics::Merge
