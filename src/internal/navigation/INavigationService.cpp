/*
 * Passes the parent to QObject, which then owns this service.
 */
#include "INavigationService.h"

namespace Nav {

INavigationService::INavigationService(QObject *parent)
    : QObject(parent)
{
}

} // namespace Nav
