#pragma once

#include <project/sdkmeta/SdkMeta.h>

#include <QtGlobal>

namespace Pr {

// The metadata of the last release whose internal version does not exceed the given one, or of
// the first release for older versions. Every document is read on the first call, from whichever
// thread makes it; the records never change afterwards and live until the process ends.
const SdkMeta &getMeta(quint16 internalVersion);

} // namespace Pr
