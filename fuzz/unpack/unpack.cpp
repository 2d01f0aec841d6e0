/*
 * Writes the input as a zip archive into a fresh temporary layout and runs the unpack job on it
 * through a descriptor of the download folder. It then walks the whole tree to check that only the
 * layout itself and entries under the extraction folder exist. A file beside the download folder
 * serves as a canary whose content must not change.
 */
#include <FuzzSupport.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>

#include <fs/FileSystem.h>
#include <fs/ConfinedPath.h>
#include <package/private/UnzipJob.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>

// A downloaded package archive, extracted by the unpack job as an installation does. Whatever the
// archive holds, nothing may appear, change or vanish outside the extraction folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::ensureApplication();
    // A new temporary folder on every run keeps one run's leftovers from another, and the folder
    // is removed when the run ends.
    const QTemporaryDir root;
    const QDir rootDir(root.path());
    const QString archive = rootDir.filePath(QStringLiteral("storage/.tmp/package.zip"));
    // The canary file sits in "storage", outside ".tmp", where an entry that climbs out of the
    // extraction folder would land.
    const QString victim = rootDir.filePath(QStringLiteral("storage/victim.txt"));
    const QByteArray victimText = "untouched";
    if (!root.isValid() || !Fakes::writeFile(archive, Fuzz::bytes(data, size))
        || !Fakes::writeFile(victim, victimText))
        Fuzz::fail("cannot lay out the temporary folder");

    static Fakes::ConfigFile config;
    static const Fs::FileSystem fs(config);
    // The job works relative to this descriptor of the download folder, so the descriptor is
    // opened as a directory and is not passed on to child processes.
    const Fs::Descriptor downloads(::open(QFile::encodeName(rootDir.filePath(QStringLiteral("storage/.tmp"))).constData(),
                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (downloads.get() < 0)
        Fuzz::fail("cannot open the download folder");
    // The archive and the target folder are named relative to the descriptor, and the extraction
    // goes into "package" beside the archive.
    auto job = std::make_shared<Pk::Private::UnzipJob>(fs, downloads.get(), QStringLiteral("package.zip"),
                                                       QStringLiteral("package"), 0);
    job->run(job, nullptr);

    // These are the entries the layout creates by itself, and folders are listed with a trailing
    // slash.
    const QStringList outside = {QStringLiteral("storage/"), QStringLiteral("storage/.tmp/"),
                                 QStringLiteral("storage/.tmp/package.zip"), QStringLiteral("storage/.tmp/package/"),
                                 QStringLiteral("storage/victim.txt")};
    for (const QString &entry : Fakes::listTree(root.path())) {
        // An entry such as "storage/evil.txt" fails, while "storage/.tmp/package/a/b" passes as
        // part of the extraction.
        if (!outside.contains(entry) && !entry.startsWith(QLatin1String("storage/.tmp/package/")))
            Fuzz::fail(qPrintable(QStringLiteral("written outside the extraction folder: ") + entry));
    }
    // A listing alone cannot see a file that was overwritten in place, so the canary's content is
    // compared as well.
    if (Fakes::readFile(victim) != victimText)
        Fuzz::fail("a file outside the extraction folder changed");
    return 0;
}
