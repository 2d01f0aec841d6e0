#include <FuzzSupport.h>

#include <project/ImportInfo.h>
#include <project/Project.h>

#include <QJsonDocument>
#include <QJsonObject>

// A project file, as the registry reads it at start-up and at import. Whatever reads as a
// project must also read back after it is written again: the registry rewrites files it repairs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject object = QJsonDocument::fromJson(Fuzz::bytes(data, size)).object();
    Pr::ImportInfo::fromJson(object);
    const auto files = Pr::Project::extractFileList(object);
    const auto project = Pr::Project::fromJson(object);
    if (!project)
        return 0;
    const QJsonObject written =
        Pr::Project::toJson(*project, files.value_or(Pr::Private::FileList()));
    const QJsonObject reread =
        QJsonDocument::fromJson(QJsonDocument(written).toJson()).object();
    if (!Pr::Project::fromJson(reread) || !Pr::Project::extractFileList(reread))
        Fuzz::fail("a project that was read does not read back after writing");
    return 0;
}
