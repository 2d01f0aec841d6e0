/*
 * Reads a samples pack manifest from the fuzz input, with a fixed pack folder, and checks what was
 * accepted. No id or name may hold a slash. The card and category pictures must stay under the
 * pack folder, and the sources folders under its "source" subfolder. Content paths must stay
 * relative and never climb above their starting point. A manifest that is rejected ends the run
 * without any check.
 */
#include <FuzzSupport.h>

#include <browser/app/samples_pack/private/PackManifest.h>

#include <QDir>

// A samples pack manifest from an SDK folder or a download: every path derived from it stays in
// its folder and no id part can split the internal id.
namespace {

const QString FOLDER = QStringLiteral("/pack");

bool staysInside(const QString &path, const QString &folder)
{
    // An empty path is accepted, as is the folder itself. Otherwise the cleaned path must start
    // with the folder and a slash, so "/packet" is not inside "/pack", and "/pack/../etc" cleans
    // to "/etc" and fails.
    return path.isEmpty() || path == folder || QDir::cleanPath(path).startsWith(folder + QLatin1Char('/'));
}

bool staysRelative(const QString &path)
{
    // Cleaning resolves ".." parts: "a/../../b" becomes "../b" and is rejected, while "a/../b"
    // becomes "b" and passes.
    const QString cleaned = QDir::cleanPath(path);
    return path.isEmpty()
        || (!QDir::isAbsolutePath(path) && cleaned != QLatin1String("..")
            && !cleaned.startsWith(QLatin1String("../")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace App::SamplesPack;
    const auto manifest = readPackManifest(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)), FOLDER);
    if (!manifest)
        return 0;
    // A slash in the id or the name could split the internal id built from them, so either one
    // ends the run as a failure.
    if (manifest->id.contains('/') || manifest->name.contains('/'))
        Fuzz::fail("an id holds a slash");
    if (!staysInside(manifest->cardImage, FOLDER))
        Fuzz::fail("the card leaves the pack folder");
    for (const ManifestCategory &category : manifest->categories) {
        if (!staysInside(category.thumbnail, FOLDER))
            Fuzz::fail("a category picture leaves the pack folder");
        for (const ManifestSample &sample : category.samples) {
            if (!staysRelative(sample.contentPath))
                Fuzz::fail("a content path leaves the project");
            // Sources are held to the "source" subfolder, which is narrower than the pack folder
            // that the pictures may use.
            if (!staysInside(sample.sourcesFolder, FOLDER + QStringLiteral("/source")))
                Fuzz::fail("a sources folder leaves the pack folder");
        }
    }
    return 0;
}
