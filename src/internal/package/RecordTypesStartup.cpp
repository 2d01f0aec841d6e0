#include <package/Addon.h>
#include <package/Demo.h>
#include <package/Sdk.h>

#include <QCoreApplication>

namespace {

// QML hands these records to the presenters by type name, so the names must be known before the
// first page loads.
void registerRecordTypes()
{
    qRegisterMetaType<Pk::Sdk>();
    qRegisterMetaType<Pk::Addon>();
    qRegisterMetaType<Pk::Asset>();
    qRegisterMetaType<Pk::Demo>();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerRecordTypes)
