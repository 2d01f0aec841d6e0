// The cost of following the default SDK on the samples page: selectSdk on an SDK with 500
// samples over its four lists (reading the lists and testing every sample's files, on the GUI
// thread), beside "find <sdk> -maxdepth 5 | wc -l" over the same tree. The tool runs as a
// process, so its figure includes a process start. The goal is under 50 ms.

#include <browser/app/sample/SamplePresenter.h>

#include <SettingsFixture.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/utils/NotifyService.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int SAMPLES = 500;
constexpr int SECTIONS = 10;

struct SampleList
{
    const char *file;
    const char *type;
    const char *folder;
};

const SampleList LISTS[] = {
    {"source/samples/.meta/meta.xml", "cpp", "source/samples"},
    {"source/csharp/samples/.meta/meta.xml", "csharp", "source/csharp/samples"},
    {"data/samples/.meta/meta.xml", "script", "data/samples"},
    {"source/samples/.meta/meta_3rdparty.xml", "cpp", "source/samples/3rdparty"},
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each list gets a quarter of the samples, spread over its sections, each with its files.
bool writeSdk(const QString &root)
{
    for (const SampleList &list : LISTS) {
        QByteArray xml = "<samples>\n";
        const int count = SAMPLES / 4;
        for (int section = 0; section < SECTIONS; ++section) {
            xml += "<section name=\"s" + QByteArray::number(section) + "\" title=\"S\" image=\"x.png\">\n";
            for (int i = section; i < count; i += SECTIONS) {
                const QByteArray name = "sample" + QByteArray::number(i);
                const QByteArray path = QByteArray(list.folder) + '/' + name;
                xml += "<sample type=\"" + QByteArray(list.type) + "\" name=\"" + name + "\" path=\""
                     + path + "\"><title>T</title><project>" + name + "</project></sample>\n";
                const bool script = qstrcmp(list.type, "script") == 0;
                const QString file = root + '/' + QString::fromUtf8(path)
                                   + (script ? QStringLiteral(".cpp") : QStringLiteral("/CMakeLists.txt"));
                if (!writeFile(file, "x"))
                    return false;
            }
            xml += "</section>\n";
        }
        if (!writeFile(root + '/' + QString::fromUtf8(list.file), xml + "</samples>\n"))
            return false;
    }
    // The folders that make the folder an SDK.
    return Fakes::writePackageFolder(root, Fakes::packageManifest(Fakes::PackageKind::Sdk), {},
                                     {"bin/", "data/", "include/", "source/", "utils/"});
}

qint64 runFind(const QString &root)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("find \"$1\" -maxdepth 5 | wc -l"),
                                         QStringLiteral("sh"), root});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("sdk"));
    if (!dir.isValid() || !writeSdk(root)) {
        std::fprintf(stderr, "cannot write the SDK\n");
        return 1;
    }
    Fakes::SettingsFixture f;
    const auto id = f.sdks.import(root);
    if (!id) {
        std::fprintf(stderr, "cannot install the SDK\n");
        return 1;
    }
    Fakes::NotifyService notify;
    App::SamplePresenter presenter(f.fs, f.packages, f.presenter, notify);
    QElapsedTimer timer;
    timer.start();
    presenter.selectSdk(*id);
    const qint64 select = timer.elapsed();
    int shown = 0;
    for (QAbstractItemModel *model : {presenter.cppModel(), presenter.csModel(), presenter.brsModel(),
                                      presenter.thirdpartyModel()}) {
        for (int row = 0; row < model->rowCount(); ++row)
            shown += model->index(row, 0).data(App::Private::SamplesModel::SamplesRole).toList().size();
    }
    if (shown != SAMPLES) {
        std::fprintf(stderr, "%d samples shown of %d\n", shown, SAMPLES);
        return 1;
    }
    std::printf("selectSdk with %d samples: %lld ms; find -maxdepth 5 | wc -l on the SDK: %lld ms\n", SAMPLES,
                static_cast<long long>(select), static_cast<long long>(runFind(root)));
    return 0;
}
