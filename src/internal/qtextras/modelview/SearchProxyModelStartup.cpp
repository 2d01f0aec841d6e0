// Linked into every program that uses the library, whether or not its C++ code names
// SearchProxyModel: QML alone creates it, and a static library would otherwise drop the type's
// registration.
#include <qtextras/modelview/SearchProxyModel.h>

#include <QCoreApplication>

namespace {

void registerSearchProxyModelAtStartup()
{
    QtExtras::registerSearchProxyModel();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSearchProxyModelAtStartup)
