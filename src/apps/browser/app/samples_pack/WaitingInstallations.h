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

// The waiting installations, oldest first, as one list under "samples_pack/install_data", so that
// several of one pack survive a restart. Older files keep one group per pack id; those are read too.
QVector<WaitingInstallation> readWaitingInstallations(const Cf::IConfigFile &config);
// Replaces the stored list; an empty list removes the key.
void writeWaitingInstallations(Cf::IConfigFile &config,
                               const QVector<WaitingInstallation> &installations);

} // namespace App
