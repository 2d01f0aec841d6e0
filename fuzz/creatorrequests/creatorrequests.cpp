#include <FuzzSupport.h>

#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include <QBuffer>

namespace {

QByteArray savedForm(const App::ProjectCreatorSerializer::Data &data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!App::ProjectCreatorSerializer::save(buffer, data))
        Fuzz::fail("saving loaded requests failed");
    return bytes;
}

tl::optional<App::ProjectCreatorSerializer::Data> loaded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return App::ProjectCreatorSerializer::load(buffer);
}

} // namespace

// The file of saved project creation requests. What it accepts must come back the same after it
// is saved and loaded again, as it does at every sign-out and sign-in.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto accepted = loaded(Fuzz::bytes(data, size));
    if (!accepted)
        return 0;
    const QByteArray saved = savedForm(*accepted);
    const auto reloaded = loaded(saved);
    if (!reloaded)
        Fuzz::fail("saved requests were not loaded again");
    if (savedForm(*reloaded) != saved)
        Fuzz::fail("saved requests changed on their way through the file");
    return 0;
}
