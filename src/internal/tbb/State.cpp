#include "State.h"

namespace Tbb {

void State::activated() {}

} // namespace Tbb
