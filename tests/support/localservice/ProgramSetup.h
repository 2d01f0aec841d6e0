#pragma once

#include "LocalServiceRunner.h"

#include <QString>
#include <QStringList>

// What a run of the whole program against the local service finds in this test's home, as an
// earlier run and its installation would have left it.
namespace Fakes {

// The mirror configuration that "--config" names: the mirrors of these ids, each on the service and
// named as its id with a capital first letter.
bool writeMirrorConfiguration(const QString &path, const LocalServiceRunner &service,
                              const QStringList &mirrorIds = {QStringLiteral("local")});
// Readies this test's process for the whole program run in it: the names exec sets, so that the
// test finds the program's folders before it runs, and the mirror configuration at mirrorsPath.
// Empty when done, else what failed.
QString prepareProgramRun(const LocalServiceRunner &service, const QString &mirrorsPath,
                          const QStringList &mirrorIds = {QStringLiteral("local")});
// The program's configuration file of this test's home.
QString programConfigPath();
// The home as before the program's first run, whatever an earlier run in this process left: no
// configuration file and no data folder (installed packages, saved requests, statistics). Whether
// both are gone.
bool forgetProgramRuns();
// A session of the account stored in that file, so that the program starts signed in.
bool storeSignedInSession(LocalServiceRunner &service, const QString &login);
// The welcome screen off in that file, so that it does not take the clicks meant for the pages.
bool hideWelcomeScreen();
// The offers of a newer SDK and of a newer program refused, so that their dialogs do not take the
// clicks meant for the pages. (Left without an answer, their requests time out and the service's
// host counts as failed for half a minute, holding every download.)
void refuseNewerOffers(LocalServiceRunner &service);
// prepareProgramRun, then a stored session of the account. Empty when done, else what failed.
QString prepareSignedInProgramRun(LocalServiceRunner &service, const QString &mirrorsPath, const QString &login);

} // namespace Fakes
