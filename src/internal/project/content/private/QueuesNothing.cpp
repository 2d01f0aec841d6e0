/*
 * Writes the one debug line that builders without content give per call, with the builder's name
 * unquoted.
 */
#include "QueuesNothing.h"

#include <project/Logging.h>

namespace Pr::Private {

void logQueuesNothing(const char *builder)
{
    qCDebug(log_cat).noquote() << QStringLiteral("%1 queues nothing").arg(QLatin1String(builder));
}

} // namespace Pr::Private
