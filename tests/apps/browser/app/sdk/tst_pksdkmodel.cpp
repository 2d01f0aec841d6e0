/*
 * Tests PkSdkModel, the list model behind the SDK cards, by reading and writing its rows through
 * the item-model API and the model's own id-based methods. A row appended with a task argument,
 * even a null one, is a row being installed; a row appended without one is an installed row. Each
 * kind reads and accepts different roles. Progress, task state, actions and retry time come from
 * the row's task and follow it when updateTask swaps it or when it is destroyed. Most slots also
 * count the dataChanged signals, so a change to which roles or rows a method signals fails them.
 */
#include "SdkRecords.h"

#include <browser/AppNamespace.h>
#include <browser/app/queue/ITaskAdapter.h>
#include <browser/app/sdk/private/PkSdkModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QColor>
#include <QDateTime>
#include <QSignalSpy>
#include <QUrl>
#include <QTest>

#include <memory>

// Lets Pk::Task::State serve as a QTest data column and be read back with QFETCH in
// taskStateFollowsTheTask.
Q_DECLARE_METATYPE(Pk::Task::State)

using App::Private::PkSdkModel;
using Fakes::startModelTester;
using Type = Pk::Task::Type;

// Each slot builds its own model, so no state passes between slots; where a slot calls
// startModelTester, it holds the returned tester in a local so the checks run for the whole slot.
class tst_PkSdkModel : public QObject
{
    Q_OBJECT

    // The role lists of the dataChanged signals, in order; every signal spans one row.
    static QVector<QVector<int>> rolesOf(const QSignalSpy &spy)
    {
        QVector<QVector<int>> roles;
        // A dataChanged signal carries topLeft, bottomRight and roles, so index 2 is the role
        // vector; an empty vector means every role of the span changed.
        for (const QList<QVariant> &signal : spy)
            roles.append(signal.at(2).value<QVector<int>>());
        return roles;
    }

private Q_SLOTS:
    // Comparing whole hashes fails on a missing name and on an extra one alike. Numbers start at
    // 257, one past Qt::UserRole, and leave gaps. Role 274, which setData accepts below, has no
    // name, so QML cannot read it.
    void namesExactlyItsRoles()
    {
        PkSdkModel model;
        const QHash<int, QByteArray> expected{
            {257, "sdkId"},        {258, "version"},        {260, "edition"},
            {264, "name"},         {265, "editionId"},      {266, "productId"},
            {267, "isVirtual"},    {268, "isDefaultSdk"},   {269, "isUpgradable"},
            {270, "isBlocked"},    {271, "isBeingUsed"},    {275, "currentProgress"},
            {276, "totalProgress"}, {277, "state"},         {279, "cardImage"},
            {280, "cardColor"},    {281, "sdk"},            {282, "phasePercent"},
            {283, "taskState"},    {284, "taskActions"},    {285, "retryAt"},
            {286, "failure"},
        };
        QCOMPARE(model.roleNames(), expected);
    }

    // Contrasts the two row kinds: a row being installed has no flags and a fixed progress scale
    // of 100, while an installed row has false flags, no task and reads "Normal".
    void rolesPerRowKind()
    {
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        const Pk::Sdk installing = makeSdk("tessel-1", "2.18.1", "tessel-bin", Pr::Edition::Tessel);
        const Pk::Sdk installed = makeSdk("gantry-1", "2.19.0", "gantry-bin");
        // The null second argument is enough to make row 0 a row being installed; row 1 is
        // installed.
        model.append(installing, nullptr);
        model.append(installed);

        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(App::IdRole).toByteArray(), QByteArray("tessel-1"));
        QCOMPARE(first.data(App::VersionRole).toByteArray(), QByteArray("2.18.1"));
        QCOMPARE(first.data(App::EditionRole), QVariant(QStringLiteral("tessel")));
        QCOMPARE(first.data(PkSdkModel::NameRole).toString(), installing.name);
        QCOMPARE(first.data(PkSdkModel::EditionIdRole).toByteArray(), QByteArray("tessel-bin"));
        QCOMPARE(first.data(PkSdkModel::ProductIdRole).toByteArray(), QByteArray("product-tessel-1"));
        // Walks every role number from IsVirtualRole to TaskRole, unnamed numbers in between
        // included, and prints the failing number.
        for (int role = PkSdkModel::IsVirtualRole; role <= PkSdkModel::TaskRole; ++role)
            QVERIFY2(!first.data(role).isValid(), qPrintable(QString::number(role)));
        // The bar starts at 0 out of a total of 100, which is the scale CurrentProgressRole uses
        // in the progress tests.
        QCOMPARE(first.data(PkSdkModel::CurrentProgressRole), QVariant(0.f));
        QCOMPARE(first.data(PkSdkModel::TotalProgressRole), QVariant(100));
        QCOMPARE(first.data(PkSdkModel::StateRole), QVariant(QStringLiteral("Install")));
        QCOMPARE(first.data(PkSdkModel::SdkRole).value<Pk::Sdk>(), installing);
        // Neither the display role nor the shared precision role is served.
        QVERIFY(!first.data(Qt::DisplayRole).isValid());
        QVERIFY(!first.data(App::PrecisionRole).isValid());

        const QModelIndex second = model.index(1, 0);
        QCOMPARE(second.data(PkSdkModel::IsVirtualRole), QVariant(false));
        QCOMPARE(second.data(PkSdkModel::IsDefaultSdkRole), QVariant(false));
        QCOMPARE(second.data(PkSdkModel::IsUpgradableRole), QVariant(false));
        QCOMPARE(second.data(PkSdkModel::IsBlockedRole), QVariant(false));
        QCOMPARE(second.data(PkSdkModel::IsBeingUsedRole), QVariant(false));
        QVERIFY(!second.data(PkSdkModel::TaskRole).isValid());
        QCOMPARE(second.data(PkSdkModel::StateRole), QVariant(QStringLiteral("Normal")));
        QCOMPARE(second.data(PkSdkModel::SdkRole).value<Pk::Sdk>(), installed);
    }

    // Edition is passed as an int and cast, so a value such as 3, which no row here names as an
    // edition, can reach the model; it gets an empty URL and an invalid colour. Editor types
    // change the image for gantry and orrery only: cairn's editor row expects the plain cairn
    // image. The colour never depends on the type.
    void cardPerEdition_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<Pr::SdkType>("type");
        QTest::addColumn<QUrl>("image");
        QTest::addColumn<QColor>("color");
        const auto bin = Pr::SdkType::Bin;
        const auto editor = Pr::SdkType::BinEditor;
        QTest::newRow("tessel") << 1 << bin << QUrl("qrc:/icons/sdk-tessel.svg") << QColor("#a978fa");
        QTest::newRow("revel") << 2 << bin << QUrl("qrc:/icons/sdk-revel.svg") << QColor("#624ab4");
        QTest::newRow("gantry") << 4 << bin << QUrl("qrc:/icons/sdk-gantry.svg") << QColor("#00a8ec");
        QTest::newRow("gantry editor")
            << 4 << editor << QUrl("qrc:/icons/sdk-gantry-editor.svg") << QColor("#00a8ec");
        QTest::newRow("orrery") << 8 << bin << QUrl("qrc:/icons/sdk-orrery.svg") << QColor("#9dd932");
        QTest::newRow("orrery editor")
            << 8 << editor << QUrl("qrc:/icons/sdk-orrery-editor.svg") << QColor("#9dd932");
        QTest::newRow("cairn") << 16 << bin << QUrl("qrc:/icons/sdk-cairn.svg") << QColor("#ffc002");
        QTest::newRow("cairn editor") << 16 << editor << QUrl("qrc:/icons/sdk-cairn.svg")
                                      << QColor("#ffc002");
        QTest::newRow("unknown") << 3 << bin << QUrl() << QColor();
    }

    // An editor-only SDK has the same card whether installed or being installed.
    void cardPerEdition()
    {
        QFETCH(int, edition);
        QFETCH(Pr::SdkType, type);
        QFETCH(QUrl, image);
        QFETCH(QColor, color);
        PkSdkModel model;
        const Pk::Sdk sdk = makeSdk("a", "2.19.0", "x", Pr::Edition(edition), type);
        // The same record is added once as an installed row and once as a row being installed, so
        // the loop checks that both kinds choose the card by edition and type alike.
        model.append(sdk);
        model.append(sdk, nullptr);
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = model.index(row, 0);
            // The types are checked as well as the values, so a string that merely converts to the
            // URL or colour would fail.
            QCOMPARE(index.data(PkSdkModel::CardImageRole).userType(), int(QMetaType::QUrl));
            QCOMPARE(index.data(PkSdkModel::CardImageRole).toUrl(), image);
            QCOMPARE(index.data(PkSdkModel::CardColorRole).userType(), int(QMetaType::QColor));
            QCOMPARE(index.data(PkSdkModel::CardColorRole).value<QColor>(), color);
        }
        // Only row 0, the installed one, is asked, since a row being installed reads no
        // IsVirtualRole at all.
        QCOMPARE(model.index(0, 0).data(PkSdkModel::IsVirtualRole).toBool(),
                 type == Pr::SdkType::BinEditor);
    }

    // Traces which role and row each id-based method signals. Rows are 0 "installing"
    // (tessel-bin), 1 "a" (tessel-bin) and 2 "b" (gantry-bin).
    void operationsSignalTheirRoles()
    {
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        model.append(makeSdk("installing", "2.18.1", "tessel-bin"), nullptr);
        model.append(makeSdk("a", "2.18.0", "tessel-bin"));
        model.append(makeSdk("b", "2.19.0", "gantry-bin"));
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

        // Marking a row being installed, or an unknown id, as default emits nothing.
        model.markAsDefault("installing");
        model.markAsDefault("missing");
        QCOMPARE(changes.count(), 0);
        QVERIFY(!model.index(0, 0).data(PkSdkModel::IsDefaultSdkRole).isValid());

        model.markAsDefault("a");
        model.resetDefaultFlag();
        model.block("installing");
        model.unblock("b");
        model.markEditionAsUpgradable("tessel-bin");
        model.addSdkUser("b");
        model.addSdkUser("installing");
        model.replace("b", makeSdk("b", "2.19.1", "gantry-bin"));
        // Reading against the calls: default on a, then its reset, both signal row 1 with 268;
        // block on "installing" signals row 0 and unblock on b signals row 2, both with 270; the
        // tessel-bin edition signals rows 0 and 1 with 269, one signal per row; a new user of b
        // signals row 2 with 271; a user of "installing" signals nothing; replace signals row 2
        // with every role.
        const QVector<QVector<int>> expected{{268}, {268}, {270}, {270}, {269}, {269}, {271}, {}};
        QCOMPARE(rolesOf(changes), expected);
        const QVector<int> rows{1, 1, 0, 2, 0, 1, 2, 2};
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(changes.at(i).at(0).toModelIndex().row(), rows[i]);
            QCOMPARE(changes.at(i).at(1).toModelIndex().row(), rows[i]);
        }
        // Although block and the upgradable mark signalled row 0, a row being installed still
        // reads neither value and does not count as blocked.
        QVERIFY(!model.index(0, 0).data(PkSdkModel::IsBlockedRole).isValid());
        QVERIFY(!model.index(0, 0).data(PkSdkModel::IsUpgradableRole).isValid());
        QVERIFY(!model.isSdkBlocked("installing"));
        QCOMPARE(model.index(1, 0).data(PkSdkModel::IsUpgradableRole), QVariant(true));
        QCOMPARE(model.index(2, 0).data(App::VersionRole).toByteArray(), QByteArray("2.19.1"));

        changes.clear();
        // Clearing the flags sends one signal spanning rows 0 to 2, not one per row.
        model.resetUpgradableFlags();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(), QVector<int>{269});
        QCOMPARE(model.index(1, 0).data(PkSdkModel::IsUpgradableRole), QVariant(false));
    }

    // Unknown ids and an empty model leave the model as it was and send no signal.
    void missingIdsChangeNothing()
    {
        PkSdkModel model;
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // On an empty model the reset has no rows to span and so emits nothing.
        model.resetUpgradableFlags();
        QCOMPARE(model.indexOf("a"), -1);
        model.append(makeSdk("a", "2.18.0", "tessel-bin"));
        // An initializer list needs one element type, so these six members share one
        // member-pointer type that takes the id alone.
        for (auto operation : {&PkSdkModel::block, &PkSdkModel::unblock, &PkSdkModel::addSdkUser,
                               &PkSdkModel::removeSdkUser, &PkSdkModel::markAsDefault,
                               &PkSdkModel::remove})
            (model.*operation)("missing");
        model.replace("missing", makeSdk("missing", "1", "x"));
        model.updateTask("missing", nullptr);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.find("missing"));
        QVERIFY(!model.isSdkBeingUsed("missing"));
        QVERIFY(!model.isSdkBlocked("missing"));
    }

    // Operations by id act on the first row that holds it.
    void duplicateIdsActOnTheFirstRow()
    {
        // With two rows of the same id, block and remove touch only row 0. Blocking belongs to the
        // row: once row 0 is removed, the remaining "a" reads as not blocked.
        PkSdkModel model;
        model.append(makeSdk("a", "1.0", "tessel-bin"));
        model.append(makeSdk("a", "2.0", "tessel-bin"));
        model.block("a");
        QCOMPARE(model.indexOf("a"), 0);
        QCOMPARE(model.find("a"), model.itemForIndex(model.index(0, 0)));
        QCOMPARE(model.index(1, 0).data(PkSdkModel::IsBlockedRole), QVariant(false));
        QVERIFY(model.isSdkBlocked("a"));
        model.remove("a");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(App::VersionRole).toByteArray(), QByteArray("2.0"));
        QVERIFY(!model.isSdkBlocked("a"));
    }

    // The user count is signed and unclamped: removing from 0 gives -1, one add brings it back to
    // 0, which reads as unused, and only the second add reaches 1 and reads as used.
    void usersCountGoesBelowZero()
    {
        PkSdkModel model;
        model.append(makeSdk("a", "1.0", "tessel-bin"));
        model.removeSdkUser("a");
        model.addSdkUser("a");
        QVERIFY(!model.isSdkBeingUsed("a"));
        model.addSdkUser("a");
        QVERIFY(model.isSdkBeingUsed("a"));
    }

    // CurrentProgressRole puts both phases on one 0 to 100 bar: download fills 0 to 50 and unzip
    // fills 50 to 100, each at half its own fraction. For example, unzip at 25 of 100 gives 50 +
    // 0.25 × 50 = 62.5. PhasePercentRole is the phase's own percent, floored, and -1 when the
    // total is 0 or unknown. A current beyond the total stops at the end of the phase, and a
    // negative current gives 0.
    void progress_data()
    {
        QTest::addColumn<Pk::Task::Type>("type");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<float>("progress");
        QTest::addColumn<int>("percent");
        // (-1, -1) is the report of a task that has not measured anything yet.
        QTest::newRow("no report") << Type::Download << qint64(-1) << qint64(-1) << 0.f << -1;
        QTest::newRow("zero total") << Type::Download << qint64(0) << qint64(0) << 0.f << -1;
        QTest::newRow("download quarter") << Type::Download << qint64(25) << qint64(100) << 12.5f << 25;
        QTest::newRow("download done") << Type::Download << qint64(100) << qint64(100) << 50.f << 100;
        QTest::newRow("download beyond total") << Type::Download << qint64(300) << qint64(100) << 50.f << 100;
        QTest::newRow("download negative") << Type::Download << qint64(-5) << qint64(100) << 0.f << 0;
        QTest::newRow("unzip no report") << Type::Unzip << qint64(-1) << qint64(-1) << 0.f << -1;
        QTest::newRow("unzip zero total") << Type::Unzip << qint64(0) << qint64(0) << 0.f << -1;
        QTest::newRow("unzip quarter") << Type::Unzip << qint64(25) << qint64(100) << 62.5f << 25;
        QTest::newRow("unzip done") << Type::Unzip << qint64(100) << qint64(100) << 100.f << 100;
        QTest::newRow("unzip beyond total") << Type::Unzip << qint64(300) << qint64(100) << 100.f << 100;
        // The queue floors: the card must not round 96.6 up to 97, nor 0.29 down to 28.
        QTest::newRow("download 96.6") << Type::Download << qint64(966) << qint64(1000) << 48.3f << 96;
        // 29 of 100 must give 29, not a smaller figure from floating-point rounding before the
        // floor.
        QTest::newRow("download 29") << Type::Download << qint64(29) << qint64(100) << 14.5f << 29;
        QTest::newRow("unzip 13") << Type::Unzip << qint64(13) << qint64(100) << 56.5f << 13;
    }

    // A task first reports (-1, -1); the row's bar stands at 0 and it gives no figure (-1) until
    // there is a total to divide by, as the task queue does.
    void progress()
    {
        QFETCH(Pk::Task::Type, type);
        QFETCH(qint64, current);
        QFETCH(qint64, total);
        QFETCH(float, progress);
        QFETCH(int, percent);
        PkSdkModel model;
        SettableTask task(type);
        model.append(makeSdk("a", "1.0", "tessel-bin"), &task);
        // A first report of 1 of 3 makes the tested report a change. The "no report" rows then
        // show that (-1, -1) or (0, 0) sets the bar back to 0 instead of keeping 1 of 3's value.
        task.setProgress(1, 3);
        task.setProgress(current, total);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(progress));
        QCOMPARE(model.index(0, 0).data(PkSdkModel::PhasePercentRole), QVariant(percent));
    }

    // The model signals only when the values it shows change, and it listens only to the row's
    // current task.
    void progressFollowsTheSwappedTask()
    {
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        SettableTask download(Type::Download);
        SettableTask unzip(Type::Unzip);
        model.append(makeSdk("a", "1.0", "tessel-bin"), &download);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

        download.setProgress(50, 100);
        // The first report signals once, with every role.
        QCOMPARE(rolesOf(changes), QVector<QVector<int>>{{}});
        download.setProgress(50, 100);
        // A repeated report, and a report of 100 of 200 that gives the same 25 % of the download,
        // send nothing more.
        download.setProgress(100, 200);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(25.f));

        // The unpacking that has not reported yet leaves the bar where it stood and knows no
        // figure; the views hear of the swap.
        model.updateTask("a", &unzip);
        QCOMPARE(rolesOf(changes), (QVector<QVector<int>>{{}, {}}));
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(25.f));
        QCOMPARE(model.index(0, 0).data(PkSdkModel::PhasePercentRole), QVariant(-1));
        // The old download is no longer followed: finishing it neither moves the bar nor signals.
        download.setProgress(200, 200);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(25.f));
        unzip.setProgress(10, 100);
        // Unzip at 10 of 100 gives 50 + 5 = 55. The three signals are the first report, the swap
        // and this report.
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(55.f));
        QCOMPARE(changes.count(), 3);

        // A value that holds no task leaves the row without one.
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("task"), PkSdkModel::TaskRole));
        // After the task is cleared through setData, reports from the former task leave the bar
        // where it stood.
        unzip.setProgress(90, 100);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::CurrentProgressRole), QVariant(55.f));
    }

    // Covers both ways a task reaches a row: given to append for a row being installed, or handed
    // later to an installed row by updateTask.
    void aRowShowsWhereItsTaskStandsAtOnce_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("being installed") << false;
        QTest::newRow("upgraded") << true;
    }

    // A download restored from the last session, or an upgrade's download that hangs, may not
    // report again for long: its row shows its figure, its state, what it offers and when it
    // tries again from the moment it follows it, as the task queue does.
    void aRowShowsWhereItsTaskStandsAtOnce()
    {
        QFETCH(bool, installed);
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        SettableTask download(Type::Download);
        download.setProgress(78, 144);
        download.setState(Pk::Task::State::WaitingForRetry);
        const QDateTime retry = QDateTime::currentDateTime().addSecs(40);
        download.setRetryAt(retry);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        if (installed) {
            model.append(makeSdk("a", "1.0", "tessel-bin"));
            model.updateTask("a", &download);
            // Handing the task to an installed row signals that row once with every role.
            QCOMPARE(rolesOf(changes), QVector<QVector<int>>{{}});
        } else {
            model.append(makeSdk("a", "1.0", "tessel-bin"), &download);
        }
        const QModelIndex row = model.index(0, 0);
        // 78 of 144 is 54.17 %, floored to 54; the bar is half of that fraction, about 27.08.
        QCOMPARE(row.data(PkSdkModel::PhasePercentRole), QVariant(54));
        QCOMPARE(row.data(PkSdkModel::CurrentProgressRole), QVariant(float(50.0 * 78 / 144)));
        // A task waiting to retry reads as Waiting and offers Resume and Stop.
        QCOMPARE(row.data(PkSdkModel::TaskStateRole), QVariant(int(App::ITaskAdapter::State::Waiting)));
        QCOMPARE(row.data(PkSdkModel::TaskActionsRole),
                 QVariant(int(App::ITaskAdapter::Action::Resume | App::ITaskAdapter::Action::Stop)));
        QCOMPARE(row.data(PkSdkModel::RetryAtRole), QVariant(retry));

        // When it tries again moves, as the service comes back sooner.
        changes.clear();
        download.setRetryAt(retry.addSecs(-30));
        // Moving the retry time alone sends exactly one signal.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(row.data(PkSdkModel::RetryAtRole), QVariant(retry.addSecs(-30)));
        download.setState(Pk::Task::State::Running);
        // Once running, the row shows no retry time, and Pause replaces Resume.
        QCOMPARE(row.data(PkSdkModel::RetryAtRole), QVariant());
        QCOMPARE(row.data(PkSdkModel::TaskActionsRole),
                 QVariant(int(App::ITaskAdapter::Action::Pause | App::ITaskAdapter::Action::Stop)));
    }

    // A row whose task is gone offers nothing.
    void aRowWithoutItsTaskOffersNothing()
    {
        PkSdkModel model;
        auto task = std::make_unique<SettableTask>(Type::Download);
        model.append(makeSdk("a", "1.0", "tessel-bin"), task.get());
        // A live task offers some action before it is destroyed.
        QVERIFY(model.index(0, 0).data(PkSdkModel::TaskActionsRole).toInt() != 0);
        task.reset();
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskActionsRole), QVariant(0));
        // After destruction the actions read 0 rather than an invalid value, and the retry time
        // reads invalid.
        QCOMPARE(model.index(0, 0).data(PkSdkModel::RetryAtRole), QVariant());
    }

    // Pairs each task state with the adapter state the card shows, the same mapping the task queue
    // uses.
    void taskStateFollowsTheTask_data()
    {
        QTest::addColumn<Pk::Task::State>("state");
        QTest::addColumn<App::ITaskAdapter::State>("shown");
        using Adapter = App::ITaskAdapter::State;
        QTest::newRow("running") << Pk::Task::State::Running << Adapter::Running;
        QTest::newRow("waiting for the service") << Pk::Task::State::WaitingForRetry << Adapter::Waiting;
        QTest::newRow("paused") << Pk::Task::State::Paused << Adapter::Paused;
        QTest::newRow("no disk space") << Pk::Task::State::Suspended << Adapter::Suspended;
    }

    // The card reads the state the queue shows: a download waiting for the service must not
    // read as one that goes on at 0 %.
    void taskStateFollowsTheTask()
    {
        QFETCH(Pk::Task::State, state);
        QFETCH(App::ITaskAdapter::State, shown);
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        SettableTask download(Type::Download);
        SettableTask unzip(Type::Unzip);
        model.append(makeSdk("a", "1.0", "tessel-bin"), &download);
        // A download that has reported nothing and changed no state reads New.
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskStateRole), QVariant(int(App::ITaskAdapter::State::New)));
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

        download.setState(state);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskStateRole), QVariant(int(shown)));
        // A state change and a progress report each signal once.
        QCOMPARE(changes.count(), 1);
        download.setProgress(10, 100);
        QCOMPARE(changes.count(), 2);

        // The unpacking that follows brings its own state.
        unzip.setState(Pk::Task::State::Running);
        model.updateTask("a", &unzip);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskStateRole),
                 QVariant(int(App::ITaskAdapter::State::Running)));
        // The replaced download finishing does not override the unzip task's state.
        download.setState(Pk::Task::State::Completed);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskStateRole),
                 QVariant(int(App::ITaskAdapter::State::Running)));
        unzip.setState(state);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::TaskStateRole), QVariant(int(shown)));
    }

    // A failure goes to the row being installed, never to the installed row of the same SDK.
    void aFailureGoesToTheRowBeingInstalled()
    {
        // Failure is only recorded on a row being installed: fail on an id that has only an
        // installed row returns false and records nothing, and removeFailed on an installing row
        // that has not failed returns false.
        PkSdkModel model;
        const auto tester = startModelTester(&model);
        const Pk::Sdk sdk = makeSdk("gantry-1", "2.19.0", "gantry-bin");
        model.append(sdk);
        QVERIFY(!model.fail(sdk.id, QStringLiteral("why")));
        QVERIFY(!model.failedSdk(sdk.id));
        model.append(sdk, nullptr);
        QVERIFY(!model.removeFailed(sdk.id));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QVERIFY(model.fail(sdk.id, QStringLiteral("why")));
        QCOMPARE(changed.size(), 1);
        // The single signal is for row 1, the row being installed; row 0 keeps an empty failure.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(model.index(1, 0).data(PkSdkModel::FailureRole).toString(), QStringLiteral("why"));
        QCOMPARE(model.index(0, 0).data(PkSdkModel::FailureRole).toString(), QString());
        QVERIFY(model.failedSdk(sdk.id));
        QCOMPARE(model.failedSdk(sdk.id)->id, sdk.id);
        // Removing the failed row leaves only the installed row, which still reads "Normal".
        QVERIFY(model.removeFailed(sdk.id));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data(PkSdkModel::StateRole).toString(), QStringLiteral("Normal"));
    }

    void writableRolesPerRowKind()
    {
        PkSdkModel model;
        model.append(makeSdk("installing", "1.0", "tessel-bin"), nullptr);
        model.append(makeSdk("a", "1.0", "tessel-bin"));
        const QModelIndex installing = model.index(0, 0);
        const QModelIndex installed = model.index(1, 0);
        // Roles 268, 269 and 270 (default, upgradable, blocked) are writable on installed rows
        // only, and they read back what was written.
        for (int role : {268, 269, 270}) {
            QVERIFY(!model.setData(installing, true, role));
            QVERIFY(model.setData(installed, true, role));
            QCOMPARE(installed.data(role), QVariant(true));
        }
        // Id, name, user count, progress and state cannot be written, even on an installed row.
        for (int role : {257, 264, 271, 275, 277})
            QVERIFY(!model.setData(installed, true, role));
        // Role 274 accepts a null task pointer on a row being installed.
        QVERIFY(model.setData(installing, QVariant::fromValue<const Pk::Task *>(nullptr), 274));
    }

    // Either may go first: a destroyed task ends the connection, a destroyed row ends it too.
    void taskAndRowOutliveEachOther()
    {
        // First the task dies while its row stays, then the row is removed; next the row is
        // removed while its task lives on and keeps reporting.
        PkSdkModel model;
        auto task = std::make_unique<SettableTask>(Type::Download);
        model.append(makeSdk("a", "1.0", "tessel-bin"), task.get());
        task.reset();
        model.removeInstall("a");

        SettableTask survivor(Type::Download);
        model.append(makeSdk("b", "1.0", "tessel-bin"), &survivor);
        model.removeInstall("b");
        survivor.setProgress(10, 20);
        // The survivor's report after its row is gone adds no row back.
        QCOMPARE(model.rowCount(), 0);
    }
};

// Runs every private slot in order, each _data slot first to fill the rows of its test.
QTEST_GUILESS_MAIN(tst_PkSdkModel)
#include "tst_pksdkmodel.moc"
