#include <FuzzSupport.h>

#include <project/FileList.h>

#include <QJsonArray>
#include <QJsonDocument>

// The "files" array of a project file: the list of what the deleting tasks may remove, so no
// path outside the project may come through, and a written list must read back as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using Pr::Private::FileList;
    const QJsonArray array = QJsonDocument::fromJson(Fuzz::bytes(data, size)).array();
    const auto list = FileList::fromJson(array);
    if (!list)
        return 0;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (!FileList::isInsideProject(it.key()))
            Fuzz::fail("a path outside the project was read");
    }
    const QJsonArray written = FileList::toJson(*list);
    const auto reread = FileList::fromJson(written);
    if (!reread || FileList::toJson(*reread) != written)
        Fuzz::fail("a written file list does not read back the same");
    return 0;
}
