#include "ProjectCreatorSerializer.h"

#include <project/ConfigStream.h>
#include <project/Project.h>

#include <QJsonDocument>

#include <QIODevice>

namespace App {
namespace {

constexpr QDataStream::Version REQUESTS_STREAM_VERSION = QDataStream::Qt_5_12;

// The bytes of the smallest record of a kind: a default request holds every text null, every
// list empty and every optional part absent, each of which takes the least room its encoding has.
template <typename Request>
qint64 smallestRecordSize()
{
    static const qint64 size = [] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(REQUESTS_STREAM_VERSION);
        out << Request();
        return qint64(bytes.size());
    }();
    return size;
}

// Reads one counted list, a record at a time. The stored count only bounds the loop: a count that
// no file of this size can hold (negative, or more records than the bytes left) is taken for
// damage before anything is read or allocated for it.
template <typename Request>
bool readRequests(QDataStream &in, QVector<Request> &requests)
{
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return false;
    const QIODevice *device = in.device();
    if (!device->isSequential() && count > device->bytesAvailable() / smallestRecordSize<Request>())
        return false;
    for (qint32 i = 0; i < count; ++i) {
        Request request;
        in >> request;
        if (in.status() != QDataStream::Ok)
            return false;
        requests.append(std::move(request));
    }
    return true;
}

template <typename Request>
void writeRequests(QDataStream &out, const QVector<Request> &requests)
{
    out << qint32(requests.size());
    for (const Request &request : requests)
        out << request;
}

// The project each configure's form showed, in the configures' order.
void writeShownProjects(QDataStream &out, const QVector<ProjectCreator::ConfigureRequest> &configures)
{
    out << qint32(configures.size());
    for (const ProjectCreator::ConfigureRequest &request : configures)
        out << QJsonDocument(Pr::Project::toJson(request.project, {})).toJson(QJsonDocument::Compact);
}

// A project is taken only as a project file of the configure's own project; any other leaves the
// record with its project's id alone, as the format before.
bool readShownProjects(QDataStream &in, QVector<ProjectCreator::ConfigureRequest> &configures)
{
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count != configures.size())
        return false;
    for (ProjectCreator::ConfigureRequest &request : configures) {
        QByteArray text;
        in >> text;
        if (in.status() != QDataStream::Ok)
            return false;
        const tl::expected<Pr::Project, Pr::Error> shown =
            Pr::Project::fromRecord(QJsonDocument::fromJson(text).object());
        if (shown && shown->id == request.project.id)
            request.project = *shown;
    }
    return true;
}

} // namespace

bool ProjectCreatorSerializer::save(QIODevice &device, const Data &data)
{
    QDataStream out(&device);
    out.setVersion(REQUESTS_STREAM_VERSION);
    out << FORMAT;
    writeRequests(out, data.creates);
    writeRequests(out, data.configures);
    writeRequests(out, data.crossOsUpgrades);
    writeShownProjects(out, data.configures);
    return out.status() == QDataStream::Ok;
}

tl::optional<ProjectCreatorSerializer::Data> ProjectCreatorSerializer::load(QIODevice &device)
{
    QDataStream in(&device);
    in.setVersion(REQUESTS_STREAM_VERSION);
    qint32 format = 0;
    in >> format;
    if (in.status() != QDataStream::Ok || (format != FORMAT && format != FORMAT_WITHOUT_SHOWN_PROJECTS))
        return tl::nullopt;
    Data data;
    if (!readRequests(in, data.creates) || !readRequests(in, data.configures)
        || !readRequests(in, data.crossOsUpgrades))
        return tl::nullopt;
    if (format == FORMAT && !readShownProjects(in, data.configures))
        return tl::nullopt;
    // Bytes after the last list: not a file this program wrote.
    if (!in.atEnd())
        return tl::nullopt;
    return data;
}

QDataStream &operator<<(QDataStream &out, const ProjectCreator::CreateRequest &request)
{
    return out << request.configuration << request.projectFilePath;
}

QDataStream &operator>>(QDataStream &in, ProjectCreator::CreateRequest &request)
{
    return in >> request.configuration >> request.projectFilePath;
}

QDataStream &operator<<(QDataStream &out, const ProjectCreator::ConfigureRequest &request)
{
    out << request.configuration << request.project.id << qint32(request.migrationFlags) << request.dropCrossOs
        << request.backupPath.has_value();
    if (request.backupPath)
        out << *request.backupPath;
    return out;
}

QDataStream &operator>>(QDataStream &in, ProjectCreator::ConfigureRequest &request)
{
    qint32 flags = 0;
    bool hasBackupPath = false;
    in >> request.configuration >> request.project.id >> flags >> request.dropCrossOs >> hasBackupPath;
    request.migrationFlags = Pr::MigrationFlags(flags);
    if (hasBackupPath) {
        QString backupPath;
        in >> backupPath;
        request.backupPath = std::move(backupPath);
    } else {
        request.backupPath.reset();
    }
    return in;
}

QDataStream &operator<<(QDataStream &out, const ProjectCreator::CrossOsUpgradeRequest &request)
{
    return out << request.configuration << request.project.id;
}

QDataStream &operator>>(QDataStream &in, ProjectCreator::CrossOsUpgradeRequest &request)
{
    return in >> request.configuration >> request.project.id;
}

} // namespace App
