#pragma once

#include "LocalServiceRunner.h"

#include <QString>

// What a run of the whole program against the local service finds in this test's home, as an
// earlier run and its installation would have left it.
namespace Fakes {

// The mirror configuration that "--config" names: one mirror, "local", on the service.
bool writeMirrorConfiguration(const QString &path, const LocalServiceRunner &service);
// The program's configuration file of this test's home.
QString programConfigPath();
// A session of the account stored in that file, so that the program starts signed in.
bool storeSignedInSession(LocalServiceRunner &service, const QString &login);

} // namespace Fakes
