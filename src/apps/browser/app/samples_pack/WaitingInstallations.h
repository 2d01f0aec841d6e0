#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Cf {
class IConfigFile;
}

namespace App {

// An installation of a samples pack that waits for its download or its SDK, or whose project is
// being made.
struct WaitingInstallation
{
    QByteArray packId;
    QByteArray sdkId;
    // The folder the project is made in.
    QString installationPath;
    // The project's id and name once given; they stay the same over restarts.
    QString projectId;
    QString projectName;
};

bool operator==(const WaitingInstallation &lhs, const WaitingInstallation &rhs);

// Whether a samples pack's project may be made under the name: one a new project may have, and
// one word for every build tool, as a pack's name is mapped.
bool isPackProjectName(const QString &name);

// More than the packs of every SDK anyone installs: a longer list was not written by this program.
constexpr int MAX_WAITING_INSTALLATIONS = 500;

// The waiting installations, oldest first, as one list under "samples_pack/install_data", so that
// several of one pack survive a restart. Older files keep one group per pack id; those are read too.
// The file may have been edited since: each record is checked as a saved project request is. One
// without a pack or SDK id of plain characters or without an absolute folder is dropped, and so is
// a second one of a pack and SDK; a project id that is not one or that an earlier record holds is
// given anew, a name no pack project may have is made anew; records past the bound are dropped.
// Each drop is logged, those past the bound in one line. Linear in the number of records.
QVector<WaitingInstallation> readWaitingInstallations(const Cf::IConfigFile &config);
// Replaces the stored list; an empty list removes the key.
void writeWaitingInstallations(Cf::IConfigFile &config,
                               const QVector<WaitingInstallation> &installations);

} // namespace App
