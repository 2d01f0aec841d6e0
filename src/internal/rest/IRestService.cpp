/*
 * Out-of-line constructor and destructor of the abstract REST service interface.
 */
#include "IRestService.h"

namespace Rest {

IRestService::IRestService(QObject *parent)
    : QObject(parent)
{}

IRestService::~IRestService() = default;

} // namespace Rest
