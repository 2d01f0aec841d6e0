#pragma once

#include "ProjectCreator.h"

#include <tl/optional.hpp>

#include <QDataStream>
#include <QVector>

class QIODevice;

namespace App {

// The requests still queued in the project creator, as the file that keeps them from one session
// to the next holds them. The file may be cut short or damaged: loading it never trusts a count.
class ProjectCreatorSerializer
{
public:
    struct Data
    {
        QVector<ProjectCreator::CreateRequest> creates;
        QVector<ProjectCreator::ConfigureRequest> configures;
        QVector<ProjectCreator::CrossOsUpgradeRequest> crossOsUpgrades;
    };

    // The number at the head of the file; a file with another one is not read, but for one of
    // the format before, whose configure records hold no project as its form showed it.
    static constexpr qint32 FORMAT = 5;
    static constexpr qint32 FORMAT_WITHOUT_SHOWN_PROJECTS = 4;

    // False when the device failed to take every byte. The device is open for writing.
    static bool save(QIODevice &device, const Data &data);
    // Empty unless the device holds exactly one whole file of this format. The device is open for
    // reading.
    static tl::optional<Data> load(QIODevice &device);
};

// One record each. A configure or cross-OS upgrade record keeps only its project's id, read back
// into the project; the project's file list and file path are loaded again by whoever issues it.
// After the lists, the file holds the project each configure's form showed (as its project file
// writes it), so that a hand edit of the file made before the configure is issued again stays.
QDataStream &operator<<(QDataStream &out, const ProjectCreator::CreateRequest &request);
QDataStream &operator<<(QDataStream &out, const ProjectCreator::ConfigureRequest &request);
QDataStream &operator<<(QDataStream &out, const ProjectCreator::CrossOsUpgradeRequest &request);
QDataStream &operator>>(QDataStream &in, ProjectCreator::CreateRequest &request);
QDataStream &operator>>(QDataStream &in, ProjectCreator::ConfigureRequest &request);
QDataStream &operator>>(QDataStream &in, ProjectCreator::CrossOsUpgradeRequest &request);

} // namespace App
