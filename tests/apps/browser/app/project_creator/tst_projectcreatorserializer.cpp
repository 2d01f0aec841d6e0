/*
 * Checks the saved form of the project creator's queue by saving requests into a QBuffer, loading
 * them back and comparing line descriptions of what a file keeps (keptOf), not the whole requests.
 * The tests spell out the layout with Qt 5.12 data streams: a qint32 format number 5, then a count
 * and the records for each of the create, configure and cross-OS lists, then a count and a compact
 * JSON project for each configure. countOffset and shownProjects rebuild that layout separately,
 * so damaged-file rows can overwrite one count at a time. Format 4 files stop before the shown
 * projects and still load.
 */
#include <browser/app/project_creator/ProjectCreatorSerializer.h>

#include <project/ConfigStream.h>
#include <project/Project.h>

#include <QBuffer>
#include <QDataStream>
#include <QJsonDocument>
#include <QTest>

using App::ProjectCreator;
using Data = App::ProjectCreatorSerializer::Data;

// Needed so Data can be a QTest column type for addColumn<Data> and QFETCH.
Q_DECLARE_METATYPE(Data)

namespace {

// A failed save gives an empty array, which is the same as a file with nothing written.
QByteArray saved(const Data &data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!App::ProjectCreatorSerializer::save(buffer, data))
        return {};
    return bytes;
}

// Returns whatever load gives, so a rejected file shows up as an empty optional.
tl::optional<Data> loaded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return App::ProjectCreatorSerializer::load(buffer);
}

template <typename Value>
QByteArray streamed(const Value &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinned to Qt_5_12 so byte comparisons against saved files hold; the reading test sets the
    // same version on its input stream.
    out.setVersion(QDataStream::Qt_5_12);
    out << value;
    return bytes;
}

// Four big-endian bytes, QDataStream's default byte order; 5 gives 00000005.
QByteArray qint32Bytes(qint32 value)
{
    return streamed(value);
}

// Every field gets a non-default value, including a non-Latin-1 display name, so a record that
// drops or mangles a field changes describe's hex.
Pr::Config config(const QString &id)
{
    Pr::Config result;
    result.id = id;
    result.name = QStringLiteral("city");
    result.displayName = QStringLiteral("City ☂");
    result.path = QStringLiteral("/home/u/projects/city");
    result.plugins = QStringList{QStringLiteral("Geodetics")};
    result.sdkId = QByteArrayLiteral("tier2_bin_pro_linux-2.19.0");
    result.demoId = QByteArrayLiteral("first-person");
    result.templateId = QByteArrayLiteral("first-person-1.2.0_3");
    result.appTemplates = {Pr::AppTemplate::Empty};
    result.editSettings = Pr::EditSettings();
    return result;
}

ProjectCreator::CreateRequest createRequest(const QString &id)
{
    ProjectCreator::CreateRequest request;
    request.configuration = config(id);
    // Derived from the configuration, giving "/home/u/projects/city/city.project".
    request.projectFilePath = request.configuration.path + QStringLiteral("/city.project");
    Pr::Demo demo;
    demo.id = QStringLiteral("first-person");
    // Filled only so that keptOf's reset shows the demo is not stored.
    request.demo = demo;
    return request;
}

// A request about a registered project, with what the file does not keep filled in too.
template <typename Request>
Request projectRequest(const QString &id)
{
    Request request;
    request.configuration = config(id);
    request.projectFilePath = request.configuration.path + QStringLiteral("/city.project");
    request.project.id = id;
    request.project.settings.name = QStringLiteral("city");
    // One file-list entry, so a stored request that kept the list would show files:1 instead of 0.
    request.fileList.add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
    return request;
}

ProjectCreator::ConfigureRequest configureRequest(const QString &id, const tl::optional<QString> &backupPath)
{
    auto request = projectRequest<ProjectCreator::ConfigureRequest>(id);
    // The record stores these combined flags as one int, which the end-of-record test expects as
    // 9.
    request.migrationFlags = Pr::MigrationFlags(int(Pr::MigrationFlags::Source) | int(Pr::MigrationFlags::Content));
    request.dropCrossOs = true;
    request.backupPath = backupPath;
    return request;
}

ProjectCreator::CrossOsUpgradeRequest crossOsRequest(const QString &id)
{
    return projectRequest<ProjectCreator::CrossOsUpgradeRequest>(id);
}

// A file of three lists with one request each, and a second create.
Data threeLists()
{
    Data data;
    // Two creates make the first count 2 while the others are 1, so a count read from the wrong
    // place would be noticed.
    data.creates = {createRequest(QStringLiteral("c-1")), createRequest(QStringLiteral("c-2"))};
    data.configures = {configureRequest(QStringLiteral("g-1"), QStringLiteral("/home/u/backups/city"))};
    data.crossOsUpgrades = {crossOsRequest(QStringLiteral("x-1"))};
    return data;
}

QString text(const QString &value)
{
    // Keeps a null string apart from an empty one: null prints <null> and "" prints two quote
    // marks, so the null-and-empty row checks that both survive as they were.
    return value.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + value + QLatin1Char('"');
}

// What a file keeps of each request, as lines that compare; a configuration as its record's
// bytes, whose fields the configuration stream's own test covers.
QStringList describe(const Data &data)
{
    QStringList lines;
    for (const ProjectCreator::CreateRequest &r : data.creates)
        lines << QStringLiteral("create %1 %2 demo:%3")
                     .arg(QString::fromLatin1(streamed(r.configuration).toHex()), text(r.projectFilePath))
                     .arg(r.demo.has_value());
    for (const ProjectCreator::ConfigureRequest &r : data.configures)
        lines << QStringLiteral("configure %1 %2 id:%3 settings:%4 files:%5 flags:%6 drop:%7 backup:%8")
                     .arg(QString::fromLatin1(streamed(r.configuration).toHex()), text(r.projectFilePath),
                          text(r.project.id), text(r.project.settings.name))
                     .arg(r.fileList.size())
                     .arg(int(r.migrationFlags))
                     .arg(r.dropCrossOs)
                     .arg(r.backupPath ? text(*r.backupPath) : QStringLiteral("none"));
    for (const ProjectCreator::CrossOsUpgradeRequest &r : data.crossOsUpgrades)
        lines << QStringLiteral("cross-os %1 %2 id:%3 settings:%4 files:%5")
                     .arg(QString::fromLatin1(streamed(r.configuration).toHex()), text(r.projectFilePath),
                          text(r.project.id), text(r.project.settings.name))
                     .arg(r.fileList.size());
    return lines;
}

Pr::Project projectWithId(const QString &id)
{
    Pr::Project project;
    project.id = id;
    return project;
}

// The stored form of a request: what survives the file and nothing else.
Data keptOf(Data data)
{
    // Creates keep their path but lose the demo.
    for (ProjectCreator::CreateRequest &r : data.creates)
        r.demo.reset();
    // Configures lose the path and the file list, and their project is cut down to its id and
    // settings name, the two things a file can restore.
    for (ProjectCreator::ConfigureRequest &r : data.configures) {
        r.projectFilePath.clear();
        Pr::Project shown = projectWithId(r.project.id);
        shown.settings.name = r.project.settings.name;
        r.project = shown;
        r.fileList = {};
    }
    // Cross-OS upgrades keep only their project's id.
    for (ProjectCreator::CrossOsUpgradeRequest &r : data.crossOsUpgrades) {
        r.projectFilePath.clear();
        r.project = projectWithId(r.project.id);
        r.fileList = {};
    }
    return data;
}

// Sums each request streamed alone, which matches the saved lists only if the serializer writes
// records back to back with nothing between them.
template <typename Request>
int recordsSize(const QVector<Request> &requests)
{
    int size = 0;
    for (const Request &request : requests)
        size += streamed(request).size();
    return size;
}

// The shown projects' list of a file that holds these configures.
QByteArray shownProjects(const QVector<ProjectCreator::ConfigureRequest> &configures)
{
    // QDataStream writes each QByteArray with its own four-byte length ahead of the JSON text.
    QByteArray bytes = qint32Bytes(configures.size());
    for (const ProjectCreator::ConfigureRequest &request : configures)
        bytes += streamed(QJsonDocument(Pr::Project::toJson(request.project, {})).toJson(QJsonDocument::Compact));
    return bytes;
}

// Where the count of list `index` (0 to 3, the shown projects last) is in a saved file.
int countOffset(const Data &data, int index)
{
    // Skips the format number, then each earlier list adds its four-byte count and its records.
    // For Data(), index 3 gives 4+4+4+4 = 16, the last four of the 20 empty-queue bytes.
    int offset = 4;
    if (index > 0)
        offset += 4 + recordsSize(data.creates);
    if (index > 1)
        offset += 4 + recordsSize(data.configures);
    if (index > 2)
        offset += 4 + recordsSize(data.crossOsUpgrades);
    return offset;
}

} // namespace

// QtTest runs each private slot as a test, and a slot named X_data supplies the rows for slot X.
class tst_ProjectCreatorSerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyQueueIsTwentyBytes()
    {
        const QByteArray bytes = saved(Data());
        // Format 5 followed by four zero counts, the last being the shown projects' count.
        QCOMPARE(bytes, QByteArray::fromHex("00000005" "00000000" "00000000" "00000000" "00000000"));
        const auto data = loaded(bytes);
        QVERIFY(data);
        QVERIFY(data->creates.isEmpty() && data->configures.isEmpty() && data->crossOsUpgrades.isEmpty());
    }

    void requestsComeBackAsStored_data()
    {
        QTest::addColumn<Data>("data");
        // Data's members in order are creates, configures and cross-OS upgrades.
        QTest::newRow("create") << Data{{createRequest(QStringLiteral("c-1"))}, {}, {}};
        QTest::newRow("configure with a backup")
            << Data{{}, {configureRequest(QStringLiteral("g-1"), QStringLiteral("/home/u/backups/city"))}, {}};
        QTest::newRow("configure without a backup")
            << Data{{}, {configureRequest(QStringLiteral("g-1"), tl::nullopt)}, {}};
        QTest::newRow("cross-OS") << Data{{}, {}, {crossOsRequest(QStringLiteral("x-1"))}};
        ProjectCreator::CreateRequest nullPath = createRequest(QStringLiteral("c-null"));
        nullPath.projectFilePath = QString();
        ProjectCreator::CreateRequest emptyPath = createRequest(QStringLiteral("c-empty"));
        emptyPath.projectFilePath = QStringLiteral("");
        // A null path and an empty path must come back as null and empty respectively.
        QTest::newRow("null and empty text") << Data{{nullPath, emptyPath}, {}, {}};
        QTest::newRow("three lists") << threeLists();
    }

    void requestsComeBackAsStored()
    {
        QFETCH(Data, data);
        const auto back = loaded(saved(data));
        QVERIFY(back);
        // Compared with keptOf of the input, since the file leaves out demos, file lists and most
        // project fields.
        QCOMPARE(describe(*back), describe(keptOf(data)));
    }

    void aConfigureWithoutBackupEndsInItsTwoFlags()
    {
        const Data data{{}, {configureRequest(QStringLiteral("g-1"), tl::nullopt)}, {}};
        const QByteArray record = streamed(data.configures.first());
        // The record ends with the flags as the qint32 9 followed by two single bytes, the first
        // matching dropCrossOs being true; with no backup, no path bytes follow.
        QVERIFY(record.endsWith(QByteArray::fromHex("00000009" "0100")));
        // The whole file is format 5, zero creates, one configure, zero cross-OS upgrades, then
        // the shown projects, with nothing in between.
        QCOMPARE(saved(data), qint32Bytes(5) + qint32Bytes(0) + qint32Bytes(1) + record + qint32Bytes(0)
                                  + shownProjects(data.configures));
    }

    void readingAConfigureSetsItsBackupAndFlags()
    {
        // The request starts with a backup and a different id, so the test proves that reading
        // overwrites them rather than keeping old values.
        ProjectCreator::ConfigureRequest request = configureRequest(QStringLiteral("g-1"), QStringLiteral("/old"));
        QDataStream in(streamed(configureRequest(QStringLiteral("g-2"), tl::nullopt)));
        in.setVersion(QDataStream::Qt_5_12);
        // Cleared so the 9 checked below can only come from the stream.
        request.migrationFlags = Pr::MigrationFlags::None;
        in >> request;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(!request.backupPath);
        QCOMPARE(int(request.migrationFlags), 9);
        QCOMPARE(request.project.id, QStringLiteral("g-2"));
    }

    void damagedFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Data data = threeLists();
        const QByteArray whole = saved(data);
        QByteArray format3 = whole;
        format3.replace(0, 4, qint32Bytes(3));
        // A format older than 4 is refused.
        QTest::newRow("format 3") << format3;
        QTest::newRow("zero bytes") << QByteArray();
        // One trailing byte is enough to reject a file.
        QTest::newRow("a byte after the shown projects") << whole + '\0';
        QByteArray format4 = whole;
        format4.replace(0, 4, qint32Bytes(4));
        // A format 4 file ends after the cross-OS list, so its shown projects count as trailing
        // bytes.
        QTest::newRow("format 4 holding shown projects") << format4;
        const char *lists[] = {"create", "configure", "cross-OS", "shown projects"};
        for (int index = 0; index < 4; ++index) {
            const int offset = countOffset(data, index);
            // A negative count, the largest qint32 and one more than the file's size all exceed
            // what the file can hold, and each must fail instead of giving part of the lists.
            for (const qint32 count : {qint32(-1), qint32(0x7FFFFFFF), qint32(whole.size() + 1)}) {
                QByteArray bytes = whole;
                bytes.replace(offset, 4, qint32Bytes(count));
                QTest::addRow("%s count %d", lists[index], count) << bytes;
            }
        }
    }

    void damagedFilesGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!loaded(bytes));
    }

    // Whatever the point at which a file was cut, it gives nothing rather than part of its lists.
    void everyCutFileGivesNothing()
    {
        const QByteArray whole = saved(threeLists());
        QVERIFY(loaded(whole));
        // Covers every strict prefix, including the empty one.
        for (int size = 0; size < whole.size(); ++size)
            QVERIFY2(!loaded(whole.left(size)), qPrintable(QStringLiteral("cut at %1").arg(size)));
    }

    void theCountsAreWhereTheTableSaysTheyAre()
    {
        const Data data = threeLists();
        const QByteArray whole = saved(data);
        // Confirms countOffset points at real counts, which the damaged-file rows rely on.
        QCOMPARE(whole.mid(countOffset(data, 0), 4), qint32Bytes(2));
        QCOMPARE(whole.mid(countOffset(data, 1), 4), qint32Bytes(1));
        QCOMPARE(whole.mid(countOffset(data, 2), 4), qint32Bytes(1));
        // Everything from the fourth offset to the end is exactly the shown projects, so nothing
        // else follows them.
        QCOMPARE(whole.mid(countOffset(data, 3)), shownProjects(data.configures));
    }

    // A file of the format before holds no shown projects: its configures come back with their
    // project's id alone. A shown project of another id is not taken either.
    void aConfigureWithoutItsShownProjectKeepsItsId_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Data data = threeLists();
        const QByteArray whole = saved(data);
        // The file up to but not including the shown projects' count.
        const QByteArray lists = whole.left(countOffset(data, 3));
        // Replaces format 5 with 4 so the lists are read as an older file.
        QTest::newRow("format 4") << qint32Bytes(4) + lists.mid(4);
        ProjectCreator::ConfigureRequest other = data.configures.first();
        other.project.id = QStringLiteral("another");
        // A well-formed shown projects list whose only entry matches no configure's id.
        QTest::newRow("another project's") << lists + shownProjects({other});
    }

    void aConfigureWithoutItsShownProjectKeepsItsId()
    {
        QFETCH(QByteArray, bytes);
        const auto back = loaded(bytes);
        QVERIFY(back);
        QCOMPARE(back->configures.size(), 1);
        QCOMPARE(back->configures.first().project.id, QStringLiteral("g-1"));
        // An empty settings name shows that no shown project was applied.
        QVERIFY(back->configures.first().project.settings.name.isEmpty());
    }

    void aDeviceThatFailsToWriteIsReported()
    {
        QBuffer readOnly;
        // Writing to a read-only buffer fails, and QIODevice logs the warning expected below.
        readOnly.open(QIODevice::ReadOnly);
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        QVERIFY(!App::ProjectCreatorSerializer::save(readOnly, threeLists()));
    }
};

// Builds main with a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(tst_ProjectCreatorSerializer)

#include "tst_projectcreatorserializer.moc"
