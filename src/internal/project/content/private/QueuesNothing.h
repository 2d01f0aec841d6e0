#pragma once

// The builders whose content is still to come queue nothing, change nothing and say so once per
// call in the debug log, so that a run's log shows what the project did not get.
namespace Pr::Private {

// One debug line in the project category naming the builder.
void logQueuesNothing(const char *builder);

} // namespace Pr::Private
