// The fixed option lists of the project dialogs.
#include <browser/app/project/private/OptionModels.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QTest>

#include <memory>

using namespace App::Private;
using QtExtras::KeyValueModelRoles;

namespace {

// Turns a data row's class name into a fresh model. An unknown name gives null, which lists()
// rejects with QVERIFY before it reads any row.
std::unique_ptr<QAbstractItemModel> makeList(const QString &type)
{
    if (type == QLatin1String("BinTypeModel"))
        return std::make_unique<BinTypeModel>();
    if (type == QLatin1String("AppTemplateModel"))
        return std::make_unique<AppTemplateModel>();
    if (type == QLatin1String("AppApiModel"))
        return std::make_unique<AppApiModel>();
    if (type == QLatin1String("PrecisionModel"))
        return std::make_unique<PrecisionModel>();
    if (type == QLatin1String("RunAppModel"))
        return std::make_unique<RunAppModel>();
    if (type == QLatin1String("IdeToolModel"))
        return std::make_unique<IdeToolModel>();
    return nullptr;
}

} // namespace

class tst_OptionModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists_data()
    {
        // Each row names a model class and gives its keys and texts in row order. The keys are
        // enum values wrapped in QVariant, so the test also checks the type each key is stored as.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("engine") << "BinTypeModel"
                                << QVariantList{QVariant::fromValue(Pr::BinType::Dev),
                                                QVariant::fromValue(Pr::BinType::Release)}
                                << QStringList{"Development", "Release"};
        QTest::newRow("template") << "AppTemplateModel"
                                  << QVariantList{QVariant::fromValue(Pr::AppTemplate::Empty),
                                                  QVariant::fromValue(Pr::AppTemplate::Ig),
                                                  QVariant::fromValue(Pr::AppTemplate::Vr),
                                                  QVariant::fromValue(Pr::AppTemplate::IgVr)}
                                  << QStringList{"Empty", "IG", "VR", "IG + VR"};
        QVariantList apis;
        // This order is the expected row order of AppApiModel. Cs_Dnc sits at index 8, which
        // apiRowFoundThroughItsKey relies on.
        for (const Pr::AppApi api :
             {Pr::AppApi::BScript, Pr::AppApi::Cpp_Vs2015, Pr::AppApi::Cpp_Vs2013, Pr::AppApi::Cpp_Sdl_Vs,
              Pr::AppApi::Cpp_GnuMake, Pr::AppApi::Cpp_QMake, Pr::AppApi::Cpp_CMake,
              Pr::AppApi::Cpp_CMake_QtBased, Pr::AppApi::Cs_Dnc, Pr::AppApi::Cs_Vs})
            apis << QVariant::fromValue(api);
        QTest::newRow("API") << "AppApiModel" << apis
                             << QStringList{"BrakmorScript only", "C++ (Visual Studio 2015+)",
                                            "C++ (Visual Studio 2013 / 2015)", "C++ SDL2",
                                            "C++ (GNU Make)", "C++ (Qt-based)", "C++ (CMake)",
                                            "C++ (CMake + Qt)", "C# (.NET)", "C# (.NET Framework)"};
        QTest::newRow("precision") << "PrecisionModel"
                                   << QVariantList{QVariant::fromValue(Pr::Precision::Float),
                                                   QVariant::fromValue(Pr::Precision::Double)}
                                   << QStringList{"Float", "Double"};
        QTest::newRow("application") << "RunAppModel"
                                     << QVariantList{QVariant::fromValue(Pr::RunSettings::Default),
                                                     QVariant::fromValue(Pr::RunSettings::Custom)}
                                     << QStringList{"Default", "Custom"};
        QTest::newRow("IDE") << "IdeToolModel"
                             << QVariantList{QVariant::fromValue(Pr::IdeSettings::Default),
                                             QVariant::fromValue(Pr::IdeSettings::Custom)}
                             << QStringList{"Default IDE", "Custom"};
    }

    void lists()
    {
        QFETCH(QString, type);
        QFETCH(QVariantList, keys);
        QFETCH(QStringList, texts);
        const std::unique_ptr<QAbstractItemModel> list = makeList(type);
        QVERIFY(list);
        const auto tester = Fakes::startModelTester(list.get());
        // 257 and 258 are Qt::UserRole + 1 and + 2. Every one of these lists must expose exactly
        // the "key" and "value" role names, and no others.
        QCOMPARE(list->roleNames(), (QHash<int, QByteArray>{{257, "key"}, {258, "value"}}));
        QCOMPARE(list->rowCount(), keys.size());
        for (int row = 0; row < list->rowCount(); ++row) {
            const QModelIndex index = list->index(row, 0);
            const QVariant key = index.data(KeyValueModelRoles::KeyRole);
            // The types are compared first, so a key stored as a plain int fails here even where
            // QVariant equality could still match it to the enum value.
            QCOMPARE(key.userType(), keys[row].userType());
            QCOMPARE(key, keys[row]);
            QCOMPARE(index.data(KeyValueModelRoles::ValueRole).toString(), texts[row]);
            // The display text must equal the value text for every row.
            QCOMPARE(index.data(Qt::DisplayRole), index.data(KeyValueModelRoles::ValueRole));
            // Role 259, the one after the value role, must hold nothing.
            QVERIFY(!index.data(259).isValid());
        }
    }

    // What a combo box does to find the row of a value.
    void apiRowFoundThroughItsKey()
    {
        AppApiModel apis;
        // The search starts at row 0 and asks for one exact hit on the key role, the way a combo
        // box looks up its current value.
        const QModelIndexList found = apis.match(apis.index(0, 0), KeyValueModelRoles::KeyRole,
                                                 QVariant::fromValue(Pr::AppApi::Cs_Dnc), 1,
                                                 Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Row 8 is where Cs_Dnc stands in the order checked by lists().
        QCOMPARE(found.first().row(), 8);
    }
};

// The test runs under a QCoreApplication, because no widgets are needed.
QTEST_GUILESS_MAIN(tst_OptionModels)
#include "tst_optionmodels.moc"
