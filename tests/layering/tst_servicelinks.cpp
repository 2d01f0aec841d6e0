// Service libraries link no user-interface stack: a service that reached Qt Qml, Quick or Widgets,
// even through another library, would drag it into every tool and test that uses the service.
// The build writes what each library of src/internal links, directly or not, public or private.
// Layers run downward only: a library that linked, or a file that included, one of a higher layer
// would tie the lower one to everything built on it.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Library
{
    bool facesUi = false;
    QStringList closure;
};

const QStringList userInterfaceStack{"Qt5::Qml", "Qt5::Quick", "Qt5::Widgets"};

// Lines of "<service|ui> <target>: <link>;<link>;...".
QHash<QString, Library> readLibraries()
{
    QHash<QString, Library> libraries;
    QFile file(QStringLiteral(LINK_CLOSURES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return libraries;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int space = line.indexOf(QLatin1Char(' '));
        const int colon = line.indexOf(QLatin1Char(':'));
        if (space < 0 || colon < space)
            continue;
        Library library;
        library.facesUi = line.left(space) == QLatin1String("ui");
        library.closure = line.mid(colon + 1).trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        libraries.insert(line.mid(space + 1, colon - space - 1), library);
    }
    return libraries;
}

struct Layer
{
    int rank = 0;
    QString target;
    QString includePrefix;
    QString folder;
};

// Lines of "<rank> <target> <include prefix> <folder>", lowest layer first.
QList<Layer> readLayers()
{
    QList<Layer> layers;
    QFile file(QStringLiteral(LAYERS_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return layers;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(
            QLatin1Char(' '));
        if (fields.size() < 4)
            continue;
        layers.append({fields[0].toInt(), fields[1], fields[2] + QLatin1Char('/'),
                       fields.mid(3).join(QLatin1Char(' '))});
    }
    return layers;
}

// The sources of a library's folder; a folder below it with a CMakeLists.txt is another library.
QStringList folderFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isDir()) {
            if (!QFileInfo::exists(entry.filePath() + QLatin1String("/CMakeLists.txt")))
                files << folderFiles(entry.filePath());
        } else if (entry.suffix() == QLatin1String("h") || entry.suffix() == QLatin1String("cpp")) {
            files << entry.filePath();
        }
    }
    return files;
}

QStringList includes(const QString &path)
{
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
        QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    auto it = include.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

} // namespace

class tst_ServiceLinks : public QObject
{
    Q_OBJECT

    QHash<QString, Library> m_libraries = readLibraries();
    QList<Layer> m_layers = readLayers();

    Layer layerOf(const QString &target) const
    {
        for (const Layer &layer : m_layers) {
            if (layer.target == target)
                return layer;
        }
        return {};
    }

    QList<Layer> layersAbove(const Layer &layer) const
    {
        QList<Layer> above;
        for (const Layer &other : m_layers) {
            if (other.rank > layer.rank)
                above << other;
        }
        return above;
    }

private Q_SLOTS:
    // Guards the check itself: an unreadable file or a walk that stops at the first level would
    // let every service pass.
    void theClosuresReachThroughOtherLibraries()
    {
        QVERIFY2(!m_libraries.isEmpty(), LINK_CLOSURES_FILE);
        for (const char *service : {"quillory_base", "quillory_rest", "quillory_package"}) {
            QVERIFY2(m_libraries.contains(service), service);
            QVERIFY2(!m_libraries.value(service).facesUi, service);
        }
        const QStringList package = m_libraries.value("quillory_package").closure;
        QVERIFY(package.contains("quillory_qtextras_core"));
        QVERIFY(package.contains("Qt5::Network")); // only through quillory_rest and quillory_network
        QVERIFY(package.contains("PkgConfig::LibArchive")); // linked privately

        QVERIFY(m_libraries.value("quillory_qtextras").facesUi);
        QVERIFY(m_libraries.value("quillory_qtextras").closure.contains("Qt5::Widgets"));
    }

    void servicesLinkNoUserInterfaceStack_data()
    {
        QTest::addColumn<QStringList>("closure");
        for (auto it = m_libraries.cbegin(); it != m_libraries.cend(); ++it) {
            if (!it->facesUi)
                QTest::newRow(qPrintable(it.key())) << it->closure;
        }
    }

    void servicesLinkNoUserInterfaceStack()
    {
        QFETCH(QStringList, closure);
        QStringList reached;
        for (const QString &library : userInterfaceStack) {
            if (closure.contains(library))
                reached << library;
        }
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(QLatin1String(", "))));
    }

    // Guards the layer checks: without the file, or with the folders' sources not found, every
    // layer would pass.
    void theLayersAreRead()
    {
        QStringList targets;
        for (const Layer &layer : qAsConst(m_layers)) {
            targets << layer.target;
            QVERIFY2(m_libraries.contains(layer.target), qPrintable(layer.target));
            QVERIFY2(!folderFiles(layer.folder).isEmpty(), qPrintable(layer.folder));
        }
        const QStringList project{"quillory_project", "quillory_project_processing",
                                  "quillory_project_content", "quillory_project_pipelines"};
        for (const QString &target : project)
            QVERIFY2(targets.contains(target), qPrintable(target));
        QVERIFY(includes(layerOf("quillory_project_content").folder + "/Data.cpp")
                    .contains("project/processing/FileOperations.h"));
    }

    void librariesLinkNoHigherLayer_data()
    {
        QTest::addColumn<QString>("target");
        for (const Layer &layer : qAsConst(m_layers))
            QTest::newRow(qPrintable(layer.target)) << layer.target;
    }

    void librariesLinkNoHigherLayer()
    {
        QFETCH(QString, target);
        const Layer layer = layerOf(target);
        const QStringList closure = m_libraries.value(target).closure;
        QStringList reached;
        for (const Layer &higher : layersAbove(layer)) {
            if (closure.contains(higher.target))
                reached << higher.target;
        }
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(QLatin1String(", "))));
    }

    void filesIncludeNoHigherLayer_data() { librariesLinkNoHigherLayer_data(); }

    void filesIncludeNoHigherLayer()
    {
        QFETCH(QString, target);
        const Layer layer = layerOf(target);
        QStringList reached;
        for (const QString &path : folderFiles(layer.folder)) {
            for (const QString &included : includes(path)) {
                for (const Layer &higher : layersAbove(layer)) {
                    if (included.startsWith(higher.includePrefix))
                        reached << QDir(layer.folder).relativeFilePath(path) + QLatin1String(": ")
                                       + included;
                }
            }
        }
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(QLatin1String("; "))));
    }
};

QTEST_GUILESS_MAIN(tst_ServiceLinks)
#include "tst_servicelinks.moc"
