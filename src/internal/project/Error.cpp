/*
 * Gives the user text for a failed project creation; only LocationUnavailable has one.
 */
#include "Error.h"

#include <QObject>

namespace Pr {

QString mapCreateNewProjectError(Error error)
{
    if (error == Error::LocationUnavailable)
        return QObject::tr("Target project location is unavailable.");
    return {};
}

} // namespace Pr
