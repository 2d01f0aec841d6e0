// The API, template and precision filters of the project dialogs over their option lists.
#include <browser/app/project/private/AppApiFilterModel.h>
#include <browser/app/project/private/AppTemplateFilterModels.h>
#include <browser/app/project/private/OptionModels.h>
#include <browser/app/project/private/PrecisionFilterModels.h>
#include <browser/app/project/private/ProjConfigAppApiFilterModel.h>

#include <fakes/fs/FileTree.h>
#include <fakes/qtextras/ModelChecks.h>
#include <fakes/sdktree/SdkTree.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace App::Private;
using QtExtras::KeyValueModelRoles;

namespace {

// The keys of the rows a filter lets through, joined by ",".
template <typename E>
QString shown(const QAbstractItemModel &filter)
{
    // Rows are read in the filter's own order and from column 0 only, so each expected string
    // below fixes both which rows pass and their order. A filter with no rows gives the empty
    // string, which is how rows such as "no template" expect nothing offered.
    QStringList keys;
    for (int row = 0; row < filter.rowCount(); ++row)
        keys << Pr::toString(filter.index(row, 0).data(KeyValueModelRoles::KeyRole).value<E>());
    return keys.join(QLatin1Char(','));
}

// Every API this system can build.
const QString HOST_APIS = QStringLiteral("brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc");

// A fake SDK; `removed` are folders below it taken away again.
std::unique_ptr<Fakes::SdkTree> makeSdk(quint16 internalVersion, const QString &version,
                                        const QStringList &removed = {}, bool templates = true)
{
    // The description is filled in first because the fake tree is built from it in one go. The
    // folders in removed are deleted only after that, so a row can take away a single folder that
    // the tree would otherwise hold.
    Fakes::SdkTree::Description description;
    description.internalVersion = internalVersion;
    description.version = version;
    // With templates false the tree holds only the Engine part. The apis rows pass their
    // ideFolders column here, and the row that sets it false expects no API at all.
    description.parts = templates ? Fakes::SdkTree::Parts(Fakes::SdkTree::Part::Templates)
                                  : Fakes::SdkTree::Parts(Fakes::SdkTree::Part::Engine);
    auto tree = std::make_unique<Fakes::SdkTree>(description);
    // Each entry is a path relative to the SDK root and is deleted with everything below it. A
    // path that is already missing leaves nothing to remove and does not fail.
    for (const QString &folder : removed)
        QDir(tree->filePath(folder)).removeRecursively();
    return tree;
}

// Builds an SDK value with only its edition and internal version set and no folder on disk. The
// precision rows show that these two fields alone decide what is offered.
Pr::Sdk plainSdk(Pr::Edition edition, quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.edition = edition;
    sdk.internalVersion = internalVersion;
    return sdk;
}

} // namespace

// Each slot builds a fresh source model and filter, feeds inputs through the filter's setters and
// then compares what shown returns. The data-driven slots take their rows from the _data slot of
// the same name.
class tst_ProjectFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before any setter runs, the API filter passes the host's rows, holds no SDK or demo and
    // assumes the Empty template. The precision filter shows no row at all in that state.
    void freshApiFilterShowsTheHostsRowsAndFreshPrecisionFilterNone()
    {
        AppApiModel apis;
        AppApiFilterModel apiFilter;
        apiFilter.setSourceModel(&apis);
        QCOMPARE(shown<Pr::AppApi>(apiFilter), HOST_APIS);
        QVERIFY(!apiFilter.sdk().isValid());
        QVERIFY(!apiFilter.demo().isValid());
        QVERIFY(apiFilter.appTemplates() == QVector<Pr::AppTemplate>{Pr::AppTemplate::Empty});

        PrecisionModel precisions;
        PrecisionFilterModel precisionFilter;
        precisionFilter.setSourceModel(&precisions);
        // Compare the "no SDK" precisions row, which shows float once setSdk with an empty variant
        // and setAppTemplates have run. A fresh precision filter offers nothing until then.
        QCOMPARE(precisionFilter.rowCount(), 0);
    }

    // Columns: the SDK (internal version 0: none; the folders taken out of it), the demo (no name:
    // none; its files below a folder whose "demo" is the demo's own), the templates, the APIs
    // offered. Nothing that cannot be built here is ever offered, also when nothing else is.
    void apis_data()
    {
        // Each newRow below must supply all eleven values in exactly this column order and with
        // these types, or QTest fails the row when it runs.
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("ideFolders");
        QTest::addColumn<QString>("demoName");
        QTest::addColumn<QString>("customApp");
        // An int of AppApi flags ORed together. apis() splits it back into single bits from 1 to
        // 512, so only those ten bits reach the demo.
        QTest::addColumn<int>("declared");
        // Paths are created below the temporary folder. The link row uses an entry of the form "a
        // -> b" for a link named a that points to b.
        QTest::addColumn<QStringList>("demoFiles");
        QTest::addColumn<bool>("qt");
        QTest::addColumn<QVector<Pr::AppTemplate>>("templates");
        QTest::addColumn<QString>("offered");

        using T = Pr::AppTemplate;
        // Rows that do not care about templates pass Empty, the value a fresh filter already
        // assumes.
        const QVector<T> empty{T::Empty};
        const QStringList none;
        // Same version as "SDK, Empty", which offers all six APIs. Only the missing Templates part
        // tells these two rows apart.
        QTest::newRow("SDK without IDE folders") << 56 << "2.19.1" << none << false << "" << "" << 0 << none
                                                 << false << empty << "";
        QTest::newRow("SDK, Empty") << 56 << "2.19.1" << none << true << "" << "" << 0 << none << false
                                    << empty << "brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
        // Only the version string differs from "SDK, Empty": at 2.18.0 cmakeqtcpp drops out.
        QTest::newRow("SDK below 2.18.1") << 56 << "2.18.0" << none << true << "" << "" << 0 << none
                                          << false << empty
                                          << "brakmor,gnumakecpp,qmakecpp,cmakecpp,csdnc";
        // With no SDK the Ig template alone decides: brakmor and csdnc drop out and the four
        // others stay.
        QTest::newRow("no SDK, Ig") << 0 << "" << none << true << "" << "" << 0 << none << false
                                    << QVector<T>{T::Ig} << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp";
        // At internal version 51, Ig keeps csdnc even though the VSCSharpCore folder is removed.
        // csdnc here therefore depends on the version and not on that folder.
        QTest::newRow("Ig at 51 without the C# folder")
            << 51 << "2.19.1" << QStringList{"utils/project/ide/VSCSharpCore"} << true << "" << "" << 0
            << none << false << QVector<T>{T::Ig} << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
        // One internal version lower than the row above, Ig drops csdnc even with every folder
        // present.
        QTest::newRow("Ig at 50") << 50 << "2.19.1" << none << true << "" << "" << 0 << none << false
                                  << QVector<T>{T::Ig} << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp";
        // With two templates only the APIs both allow are offered. Removing QMakeCpp takes away
        // just qmakecpp, and csdnc is already gone because Ig at 50 excludes it.
        QTest::newRow("Ig and Vr without the Qt folder")
            << 50 << "2.19.1" << QStringList{"utils/project/ide/QMakeCpp"} << true << "" << "" << 0 << none
            << false << QVector<T>{T::Ig, T::Vr} << "gnumakecpp,cmakecpp,cmakeqtcpp";
        QTest::newRow("Vr at 50") << 50 << "2.19.1" << none << true << "" << "" << 0 << none << false
                                  << QVector<T>{T::Vr} << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
        // An empty template list offers nothing rather than falling back to Empty.
        QTest::newRow("no template") << 56 << "2.19.1" << none << true << "" << "" << 0 << none << false
                                     << QVector<T>{} << "";
        // With GNUmake, QMakeCpp and CMake removed, Vr alone still offers csdnc, as the next row
        // shows. Ig at 50 excludes csdnc, so the two templates share no API and nothing is
        // offered.
        QTest::newRow("Ig and Vr that do not meet")
            << 50 << "2.19.1"
            << QStringList{"utils/project/ide/GNUmake", "utils/project/ide/QMakeCpp", "utils/project/ide/CMake"}
            << true << "" << "" << 0 << none << false << QVector<T>{T::Ig, T::Vr} << "";
        QTest::newRow("Vr alone on that SDK")
            << 50 << "2.19.1"
            << QStringList{"utils/project/ide/GNUmake", "utils/project/ide/QMakeCpp", "utils/project/ide/CMake"}
            << true << "" << "" << 0 << none << false << QVector<T>{T::Vr} << "csdnc";
        // The demo named "viewer" narrows the list to a single API picked by SDK version:
        // cmakeqtcpp at 2.18.1 and qmakecpp at 2.18.0.
        QTest::newRow("viewer on 2.18.1") << 56 << "2.18.1" << none << true << "viewer" << "" << 0 << none
                                          << false << empty << "cmakeqtcpp";
        QTest::newRow("viewer on 2.18.0") << 56 << "2.18.0" << none << true << "viewer" << "" << 0 << none
                                          << false << empty << "qmakecpp";
        // A version string such as "x" gets the same result as 2.18.0, namely qmakecpp.
        QTest::newRow("viewer on version x") << 56 << "x" << none << true << "viewer" << "" << 0 << none
                                             << false << empty << "qmakecpp";
        // The name match is case sensitive: "Viewer" is handled like any other demo and offers all
        // six APIs.
        QTest::newRow("Viewer is another demo") << 56 << "2.18.1" << none << true << "Viewer" << "" << 0
                                                << none << false << empty
                                                << "brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
        // vr_sample drops csdnc. Adding the Vr template also drops brakmor, as the next row shows.
        QTest::newRow("vr_sample") << 56 << "2.19.1" << none << true << "vr_sample" << "" << 0 << none
                                   << false << empty << "brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp";
        QTest::newRow("vr_sample, Vr") << 56 << "2.19.1" << none << true << "vr_sample" << "" << 0 << none
                                       << false << QVector<T>{T::Vr} << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp";
        // Even with the CMake folder removed, cmakecpp is offered here. So for a demo with
        // declared APIs, the folder check no longer narrows the list.
        QTest::newRow("declared APIs") << 56 << "2.19.1" << QStringList{"utils/project/ide/CMake"} << true
                                       << "d" << "" << int(Pr::AppApi::Cpp_CMake | Pr::AppApi::Cs_Vs)
                                       << none << false << empty << "cmakecpp";
        // When none of the declared APIs is among the host's rows, the result is empty rather than
        // the full list.
        QTest::newRow("declared APIs none of which builds here")
            << 56 << "2.19.1" << none << true << "d" << "" << int(Pr::AppApi::Cpp_Vs2015 | Pr::AppApi::Cs_Vs)
            << none << false << empty << "";
        // Without an SDK the declared set has no effect, and all six host APIs show.
        QTest::newRow("declared APIs, no SDK") << 0 << "" << none << true << "d" << ""
                                               << int(Pr::AppApi::Cpp_CMake) << none << false << empty
                                               << "brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
        // A .CSPROJ two folders down is found despite its upper-case suffix and leaves only csdnc.
        QTest::newRow("csproj two levels down") << 56 << "2.19.1" << none << true << "d" << "app" << 0
                                                << QStringList{"demo/a/b/Game.CSPROJ"} << false << empty << "csdnc";
        // A custom application with no .csproj file and qt false offers only gnumakecpp.
        QTest::newRow("custom application") << 56 << "2.19.1" << none << true << "d" << "app" << 0
                                            << QStringList{"demo/src/cmakelists.txt", "demo/readme.txt"} << false
                                            << empty << "gnumakecpp";
        // With qtWorkflow set and a .Pro file present, the four C++ APIs qualify, while brakmor
        // and csdnc stay out.
        QTest::newRow("custom Qt application")
            << 56 << "2.19.1" << none << true << "d" << "app" << 0
            << QStringList{"demo/src/CMakeLists.txt", "demo/qt/app.Pro"} << true << empty
            << "gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp";
        // The .csproj that is reachable only through the linked folder is not found, so the result
        // matches the plain custom application above.
        QTest::newRow("link to a folder with a csproj")
            << 56 << "2.19.1" << none << true << "d" << "app" << 0
            << QStringList{"outside/Game.csproj", "demo/linked -> outside"} << false << empty << "gnumakecpp";
        // A CMakeLists.txt in a demo whose customApp is empty narrows nothing, and all six APIs
        // stay.
        QTest::newRow("demo without its own application")
            << 56 << "2.19.1" << none << true << "d" << "" << 0 << QStringList{"demo/src/CMakeLists.txt"} << false
            << empty << "brakmor,gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc";
    }

    // Each setter runs only when its column asks for it: internal version 0 never calls setSdk,
    // and an empty demo name never calls setDemo. setAppTemplates runs last in every row.
    void apis()
    {
        QFETCH(int, internalVersion);
        QFETCH(QString, version);
        QFETCH(QStringList, removed);
        QFETCH(bool, ideFolders);
        QFETCH(QString, demoName);
        QFETCH(QString, customApp);
        QFETCH(int, declared);
        QFETCH(QStringList, demoFiles);
        QFETCH(bool, qt);
        QFETCH(QVector<Pr::AppTemplate>, templates);
        QFETCH(QString, offered);

        AppApiModel apis;
        AppApiFilterModel filter;
        filter.setSourceModel(&apis);
        // Kept in a local variable so that it stays alive across every setter call below until the
        // slot ends.
        const auto tester = Fakes::startModelTester(&filter);
        std::unique_ptr<Fakes::SdkTree> sdk;
        if (internalVersion > 0) {
            // The quint16 cast is in range because every row uses an internal version of at most
            // 56.
            sdk = makeSdk(quint16(internalVersion), version, removed, ideFolders);
            QVERIFY(sdk->isValid());
            filter.setSdk(QVariant::fromValue(sdk->sdk()));
        }
        QTemporaryDir demoDir;
        if (!demoName.isEmpty()) {
            // The "demo/" entry creates the folder even when demoFiles is empty, so demo.path
            // points at an existing folder.
            QVERIFY(Fakes::makeTree(demoDir.path(), QStringList{"demo/"} + demoFiles));
            Pr::Demo demo;
            demo.name = demoName;
            demo.customApp = customApp;
            demo.path = demoDir.filePath(QStringLiteral("demo"));
            demo.qtWorkflow = qt;
            // Walks the ten single bits 1, 2, 4 up to 512. For example, declared 0 inserts
            // nothing, while Cpp_CMake | Cs_Vs inserts those two flags as separate entries.
            for (int bit = 1; bit <= 512; bit <<= 1) {
                if (declared & bit)
                    demo.apis.insert(Pr::AppApi(bit));
            }
            filter.setDemo(QVariant::fromValue(demo));
            // The getter hands back a demo equal by value to the one just set.
            QCOMPARE(filter.demo().value<Pr::Demo>(), demo);
        }
        filter.setAppTemplates(templates);
        QCOMPARE(shown<Pr::AppApi>(filter), offered);
    }

    // The demo does not change while its dialog is open: its folder is searched when it is set.
    void demoFolderSearchedOncePerDemo()
    {
        const auto sdk = makeSdk(56, QStringLiteral("2.19.1"));
        QTemporaryDir dir;
        QVERIFY(Fakes::makeTree(dir.path(), {"Game.csproj"}));
        Pr::Demo demo;
        demo.name = QStringLiteral("d");
        demo.path = dir.path();
        AppApiModel apis;
        AppApiFilterModel filter;
        filter.setSourceModel(&apis);
        filter.setDemo(QVariant::fromValue(demo));
        // The file is removed between setDemo and the later setters. A result of csdnc therefore
        // shows that the folder was read during setDemo and not read again later.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Game.csproj"))));
        filter.setSdk(QVariant::fromValue(sdk->sdk()));
        filter.setAppTemplates({Pr::AppTemplate::Vr});
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("csdnc"));
        // Setting the same demo again searches the folder afresh. It now finds no .csproj, so the
        // list returns to what Vr allows.
        filter.setDemo(QVariant::fromValue(demo));
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("gnumakecpp,qmakecpp,cmakecpp,cmakeqtcpp,csdnc"));
    }

    // Setting the templates a fresh filter already holds emits no reset. A changed SDK emits
    // exactly one reset, even when that SDK's path does not exist.
    void equalTemplatesDoNotResetTheApiFilter()
    {
        AppApiModel apis;
        AppApiFilterModel filter;
        filter.setSourceModel(&apis);
        QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
        filter.setAppTemplates({Pr::AppTemplate::Empty});
        QCOMPARE(resets.count(), 0);
        // A path that does not exist is kept as given, and the getter returns it unchanged.
        Pr::Sdk missing = plainSdk(Pr::Edition::Gantry, 56);
        missing.path = QStringLiteral("/nonexistent/sdk");
        filter.setSdk(QVariant::fromValue(missing));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(filter.sdk().value<Pr::Sdk>(), missing);
        // An empty variant clears the SDK, and the getter then returns a null variant.
        filter.setSdk(QVariant());
        QVERIFY(filter.sdk().isNull());

        // Anything but an SDK is the default SDK.
        PrecisionFilterModel precision;
        // A variant holding a string rather than an SDK is stored as a default-constructed SDK,
        // not kept as given.
        precision.setSdk(QVariant::fromValue(QStringLiteral("no SDK")));
        QCOMPARE(precision.sdk().value<Pr::Sdk>(), Pr::Sdk());
    }

    // Each row combines an SDK variant, an optional demo precision and the templates. The expected
    // value is the list of precision keys in source order.
    void precisions_data()
    {
        QTest::addColumn<QVariant>("sdk");
        QTest::addColumn<QVariant>("demoPrecision");
        QTest::addColumn<QVector<Pr::AppTemplate>>("templates");
        QTest::addColumn<QString>("offered");
        using T = Pr::AppTemplate;
        const QVector<T> empty{T::Empty};
        const QVariant noDemo;
        // With no SDK, Empty gets float alone, while a list that contains Ig gets double.
        QTest::newRow("no SDK") << QVariant() << noDemo << empty << "float";
        QTest::newRow("Ig") << QVariant() << noDemo << QVector<T>{T::Ig, T::Vr} << "double";
        // A Float demo combined with Ig shares no precision, so nothing is offered and there is no
        // fallback.
        QTest::newRow("Ig, Float demo") << QVariant() << QVariant::fromValue(Pr::Precision::Float)
                                        << QVector<T>{T::Ig} << "";
        // Tessel adds double from internal version 53 and Revel from 58. One version below each
        // offers float only.
        QTest::newRow("Tessel 52") << QVariant::fromValue(plainSdk(Pr::Edition::Tessel, 52)) << noDemo
                                   << empty << "float";
        QTest::newRow("Tessel 53") << QVariant::fromValue(plainSdk(Pr::Edition::Tessel, 53)) << noDemo
                                   << empty << "float,double";
        QTest::newRow("Revel 57") << QVariant::fromValue(plainSdk(Pr::Edition::Revel, 57)) << noDemo
                                  << empty << "float";
        QTest::newRow("Revel 58") << QVariant::fromValue(plainSdk(Pr::Edition::Revel, 58)) << noDemo
                                  << empty << "float,double";
        // The demo's precision narrows what the SDK allows: Double keeps only double, and Both
        // keeps both.
        QTest::newRow("Revel 58, Double demo") << QVariant::fromValue(plainSdk(Pr::Edition::Revel, 58))
                                               << QVariant::fromValue(Pr::Precision::Double) << empty
                                               << "double";
        QTest::newRow("Revel 58, demo of both") << QVariant::fromValue(plainSdk(Pr::Edition::Revel, 58))
                                                << QVariant::fromValue(Pr::Precision::Both) << empty
                                                << "float,double";
    }

    // setSdk runs in every row, even with an empty variant. setDemo runs only when the row gives a
    // precision, so a row without a demo never calls the demo setter.
    void precisions()
    {
        QFETCH(QVariant, sdk);
        QFETCH(QVariant, demoPrecision);
        QFETCH(QVector<Pr::AppTemplate>, templates);
        QFETCH(QString, offered);
        PrecisionModel precisions;
        PrecisionFilterModel filter;
        filter.setSourceModel(&precisions);
        const auto tester = Fakes::startModelTester(&filter);
        filter.setSdk(sdk);
        if (demoPrecision.isValid()) {
            Pr::Demo demo;
            demo.precision = demoPrecision.value<Pr::Precision>();
            filter.setDemo(QVariant::fromValue(demo));
        }
        filter.setAppTemplates(templates);
        QCOMPARE(shown<Pr::Precision>(filter), offered);
    }

    // This filter shows a single row: brakmor before any project API is set, and afterwards the
    // key for the configured API as mapped by the SDK version.
    void configuredApiMovesToDotNet()
    {
        AppApiModel apis;
        ProjConfigAppApiFilterModel filter;
        filter.setSourceModel(&apis);
        const auto tester = Fakes::startModelTester(&filter);
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("brakmor"));
        // At internal version 48, Cs_Vs shows as vscs. That key is not in HOST_APIS, so this
        // filter keeps rows that AppApiFilterModel drops.
        filter.setSdkInternalVersion(48);
        filter.setProjectApi(Pr::AppApi::Cs_Vs);
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("vscs"));
        // At internal version 49 the same project API is offered as csdnc.
        filter.setSdkInternalVersion(49);
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("csdnc"));
        // Going back to 47 keeps csdnc, so once the API has moved it stays moved.
        // targetSdkInternalVersion still follows the last value set.
        filter.setSdkInternalVersion(47);
        QCOMPARE(shown<Pr::AppApi>(filter), QStringLiteral("csdnc"));
        QCOMPARE(filter.property("targetSdkInternalVersion").toInt(), 47);

        // Setting the version before the API gives the moved result at once. It also rewrites
        // projectApi to Cs_Dnc, so the getter reports the shown value rather than the one that was
        // set.
        ProjConfigAppApiFilterModel later;
        later.setSourceModel(&apis);
        later.setSdkInternalVersion(49);
        later.setProjectApi(Pr::AppApi::Cs_Vs);
        QCOMPARE(shown<Pr::AppApi>(later), QStringLiteral("csdnc"));
        QVERIFY(later.projectApi() == Pr::AppApi::Cs_Dnc);
    }

    // Each single-value filter shows exactly one row, the row for its current value. A fresh one
    // shows float and empty respectively.
    void singleValues()
    {
        PrecisionModel precisions;
        SinglePrecisionFilterModel precision;
        precision.setSourceModel(&precisions);
        QCOMPARE(shown<Pr::Precision>(precision), QStringLiteral("float"));
        precision.setValue(Pr::Precision::Double);
        QCOMPARE(shown<Pr::Precision>(precision), QStringLiteral("double"));

        AppTemplateModel templates;
        SingleAppTemplateFilterModel single;
        single.setSourceModel(&templates);
        const auto tester = Fakes::startModelTester(&single);
        QCOMPARE(shown<Pr::AppTemplate>(single), QStringLiteral("empty"));
        // The Dnc variants show as their base template: VrDnc shows as vr and value() reports Vr,
        // and EmptyDnc shows as empty.
        single.setValue(Pr::AppTemplate::VrDnc);
        QCOMPARE(shown<Pr::AppTemplate>(single), QStringLiteral("vr"));
        QVERIFY(single.value() == Pr::AppTemplate::Vr);
        single.setValue(Pr::AppTemplate::EmptyDnc);
        QCOMPARE(shown<Pr::AppTemplate>(single), QStringLiteral("empty"));
        // Ig is stored and shown as itself.
        single.setValue(Pr::AppTemplate::Ig);
        QCOMPARE(shown<Pr::AppTemplate>(single), QStringLiteral("ig"));
    }

    // IgVr has no key: the combined template shows as its display text.
    void templatesOfTheSdk_data()
    {
        // With no SDK, or an SDK that holds no template, every template row is offered. Otherwise
        // only the held templates are offered, and IG + VR appears only when both are held at
        // internal version 54 or higher.
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QVector<Pr::AppTemplate>>("held");
        QTest::addColumn<QStringList>("offered");
        using T = Pr::AppTemplate;
        QTest::newRow("no SDK") << 0 << QVector<T>{} << QStringList{"Empty", "IG", "VR", "IG + VR"};
        QTest::newRow("none held") << 56 << QVector<T>{} << QStringList{"Empty", "IG", "VR", "IG + VR"};
        QTest::newRow("Empty and Ig") << 56 << QVector<T>{T::Empty, T::Ig} << QStringList{"Empty", "IG"};
        QTest::newRow("all at 54") << 54 << QVector<T>{T::Empty, T::Ig, T::Vr}
                                   << QStringList{"Empty", "IG", "VR", "IG + VR"};
        QTest::newRow("all at 53") << 53 << QVector<T>{T::Empty, T::Ig, T::Vr}
                                   << QStringList{"Empty", "IG", "VR"};
    }

    // Reads ValueRole instead of calling shown, because the combined template has no key that
    // shown could convert.
    void templatesOfTheSdk()
    {
        QFETCH(int, internalVersion);
        QFETCH(QVector<Pr::AppTemplate>, held);
        QFETCH(QStringList, offered);
        AppTemplateModel templates;
        AppTemplateSdkFilterModel filter;
        filter.setSourceModel(&templates);
        const auto tester = Fakes::startModelTester(&filter);
        std::unique_ptr<Fakes::SdkTree> sdk;
        if (internalVersion > 0) {
            Fakes::SdkTree::Description description;
            description.internalVersion = quint16(internalVersion);
            // Only the Templates part is built, and description.templates picks which templates
            // the fake SDK holds. An empty list is what the "none held" row relies on.
            description.parts = Fakes::SdkTree::Part::Templates;
            description.templates = held;
            sdk = std::make_unique<Fakes::SdkTree>(description);
            QVERIFY(sdk->isValid());
            filter.setSdk(QVariant::fromValue(sdk->sdk()));
        }
        QStringList texts;
        for (int row = 0; row < filter.rowCount(); ++row)
            texts << filter.index(row, 0).data(KeyValueModelRoles::ValueRole).toString();
        QCOMPARE(texts, offered);
    }
};

// Runs the slots without a GUI application object. The moc include after it is needed because this
// .cpp file declares a Q_OBJECT class.
QTEST_GUILESS_MAIN(tst_ProjectFilters)
#include "tst_projectfilters.moc"
