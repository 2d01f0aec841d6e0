// Registers SearchProxyModel in every program that links the registration library, whether or not
// its C++ code names the model: QML alone creates it.
#include <qtextras/modelview/SearchProxyModel.h>

#include <QCoreApplication>

namespace {

void registerSearchProxyModelAtStartup()
{
    QtExtras::registerSearchProxyModel();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSearchProxyModelAtStartup)
