/*
 * Checks the models of the template page: CategoryModel with CategorySortModel, TemplateModel with
 * TemplateFilterSortModel, and VersionModel with its two version-sorting proxies. Each test builds
 * fresh models and fills them through appendTemplate or appendVersion, which vary only the fields
 * a test looks at. Rows are read back through column or role by role, mostly under a model tester.
 * Signals are caught with QSignalSpy, and changedRoles turns dataChanged emissions into role lists
 * to compare. Where a call is expected to trip a soft assertion, Fakes::expectSoftAssertion is
 * armed with its text just before that call.
 */
#include <browser/AppNamespace.h>
#include <browser/app/template/models/TemplateModels.h>
#include <browser/app/template/models/TemplateVersionSortModel.h>
#include <browser/app/version/VersionSortModel.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <random>

using namespace App::Models;
using Fakes::startModelTester;

namespace {

// Reads column 0 of every row in one role, as strings.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

void appendTemplate(TemplateModel &model, const QString &category, const QString &name)
{
    // Only category and name vary: the title is name + " title", editions are {gantry} and the
    // template is not the default.
    model.append(category, name, name + QStringLiteral(" title"), QStringLiteral("qrc:/t.png"),
                 QStringLiteral("about"), QStringLiteral("C++, C#"), {QStringLiteral("gantry")},
                 false);
}

void appendVersion(VersionModel &model, const QByteArray &id, const QString &version)
{
    // Template name vr, no dependencies or features, size 0 and not installed; only id and version
    // vary.
    model.append(id, QStringLiteral("vr"), version, {}, {}, 0, false);
}

// The roles of every signalled data change, one list per signal.
QList<QVector<int>> changedRoles(const QSignalSpy &spy)
{
    QList<QVector<int>> roles;
    for (const QList<QVariant> &signal : spy)
        roles.append(signal.at(2).value<QVector<int>>());
    return roles;
}

} // namespace

class tst_TemplateModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesShowCapitalisedAndAreFoundIgnoringCase()
    {
        CategoryModel model;
        const auto tester = startModelTester(&model);
        model.append(QStringLiteral("animation"));
        // A non-ASCII first letter is capitalised too: écran shows as Écran.
        model.append(QStringLiteral("écran"));
        QCOMPARE(column(model, CategoryModel::NameRole),
                 (QStringList{"Animation", QStringLiteral("Écran")}));
        // The name role is 0, the same value as Qt::DisplayRole.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{0, "name"}}));
        // Found ignoring case, but only on the whole name, not on a prefix.
        QVERIFY(model.contains(QStringLiteral("ANIMATION")));
        QVERIFY(!model.contains(QStringLiteral("anim")));
        // The capitalised form removes the row appended as animation; an unknown name changes
        // nothing.
        model.remove(QStringLiteral("Animation"));
        QCOMPARE(model.rowCount(), 1);
        model.remove(QStringLiteral("missing"));
        QCOMPARE(model.rowCount(), 1);
    }

    void emptyCategoryNameIsShownEmpty()
    {
        CategoryModel model;
        model.append(QString());
        // Armed after append: the soft assertion is expected when the empty name is read, not when
        // it is stored.
        Fakes::expectSoftAssertion("!name.isEmpty()");
        QCOMPARE(model.index(0, 0).data(CategoryModel::NameRole).toString(), QString());
    }

    void categoriesBaseFirstThenDescending()
    {
        CategoryModel model;
        CategorySortModel sorted;
        sorted.setSourceModel(&model);
        const auto tester = startModelTester(&sorted);
        for (const char *name : {"Audio", "Base", "Vehicles"})
            model.append(QString::fromLatin1(name));
        // Base comes first whatever the append order, then the rest descending: Vehicles above
        // Audio.
        QCOMPARE(column(sorted, CategoryModel::NameRole),
                 (QStringList{"Base", "Vehicles", "Audio"}));
    }

    void templateRoles()
    {
        TemplateModel model;
        const auto tester = startModelTester(&model);
        model.append("animation", "vr", "VR", "qrc:/vr.png", "Headsets", "C++, C#",
                     {"gantry", "orrery"}, true);
        const QModelIndex row = model.index(0, 0);
        const QVariantList expected{"animation", "vr", "VR", "qrc:/vr.png", "Headsets", "C++, C#",
                                    QStringList{"gantry", "orrery"}, true};
        // Roles 0 to 7 return the append arguments in order, up to isDefault.
        for (int role = 0; role < expected.size(); ++role)
            QCOMPARE(row.data(role), expected.at(role));
        QCOMPARE(model.roleNames(),
                 (QHash<int, QByteArray>{{0, "categoryName"}, {1, "name"}, {2, "title"},
                                         {3, "thumbnail"}, {4, "description"}, {5, "api"},
                                         {6, "editions"}, {7, "isDefault"}}));
        // Role 8 and the shared IdRole read invalid.
        QVERIFY(!row.data(8).isValid());
        QVERIFY(!row.data(App::IdRole).isValid());
    }

    void templateLookups()
    {
        TemplateModel model;
        const auto tester = startModelTester(&model);
        appendTemplate(model, "animation", "vr");
        appendTemplate(model, "Base", "empty_cpp");
        QVERIFY(model.contains("vr"));
        // Unlike CategoryModel, these lookups match case: VR and Animation are not found.
        QVERIFY(!model.contains("VR"));
        QCOMPARE(model.getCategory("empty_cpp"), QString("Base"));
        QVERIFY(model.containsCategory("animation"));
        QVERIFY(!model.containsCategory("Animation"));
        Fakes::expectSoftAssertion("false");
        QCOMPARE(model.getCategory("missing"), QString());

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.replaceImage("vr", "file:///cache/vr.png");
        model.replaceImage("missing", "file:///cache/x.png");
        // The missing name gets no signal; the one for vr names only the thumbnail role, at row 0.
        QCOMPARE(changedRoles(changes), (QList<QVector<int>>{{TemplateModel::ThumbnailRole}}));
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(model.index(0, 0).data(TemplateModel::ThumbnailRole).toString(),
                 QString("file:///cache/vr.png"));

        model.remove("vr");
        model.remove("missing");
        QCOMPARE(column(model, TemplateModel::NameRole), QStringList{"empty_cpp"});
    }

    // The lookups by id and name are indexed; the index follows every removal and a clear.
    void lookupsFollowRemovals()
    {
        VersionModel versions;
        appendVersion(versions, "a", "1.0.0_1");
        appendVersion(versions, "b", "1.0.0_2");
        appendVersion(versions, "a", "1.0.0_3");
        // Ids may repeat and remove drops the first match. A later lookup therefore finds the
        // second a, 1.0.0_3, and b is still found after the rows shift.
        versions.remove("a");
        QCOMPARE(versions.find("a")->data(0, App::VersionRole).toString(), QString("1.0.0_3"));
        QCOMPARE(versions.find("b")->data(0, App::VersionRole).toString(), QString("1.0.0_2"));
        versions.remove("a");
        QVERIFY(!versions.contains("a"));
        // After clear the index is empty, and a row appended afterwards is indexed anew.
        versions.clear();
        QVERIFY(!versions.contains("b"));
        appendVersion(versions, "b", "1.0.0_4");
        QCOMPARE(versions.find("b")->data(0, App::VersionRole).toString(), QString("1.0.0_4"));

        TemplateModel templates;
        appendTemplate(templates, "Base", "vr");
        appendTemplate(templates, "Sim", "vr");
        // Of two templates named vr, the first (Base) goes, so getCategory now answers Sim.
        templates.remove("vr");
        QCOMPARE(templates.getCategory("vr"), QString("Sim"));
        templates.clear();
        QVERIFY(!templates.contains("vr"));
    }

    void templatesPreferredFirstThenByName()
    {
        TemplateModel model;
        TemplateFilterSortModel sorted;
        sorted.setSourceModel(&model);
        const auto tester = startModelTester(&sorted);
        for (const char *name : {"vr", "empty_cpp", "custom_b", "Custom_a"})
            appendTemplate(model, "Base", QString::fromLatin1(name));
        // empty_cpp and vr lead regardless of append order; the others follow by name.
        QCOMPARE(column(sorted, TemplateModel::NameRole),
                 (QStringList{"empty_cpp", "vr", "Custom_a", "custom_b"}));
    }

    void templatesOfOneCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("shown");
        // Animation finds the rows stored as animation and base finds Base, so the filter ignores
        // case. An empty category shows every row and an unknown one shows none.
        QTest::newRow("capitalised category") << "Animation" << QStringList{"walk", "run"};
        QTest::newRow("as received") << "base" << QStringList{"empty_cpp"};
        QTest::newRow("empty shows all") << "" << QStringList{"empty_cpp", "run", "walk"};
        QTest::newRow("unknown") << "Audio" << QStringList();
    }

    void templatesOfOneCategory()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, shown);
        TemplateModel model;
        appendTemplate(model, "animation", "walk");
        appendTemplate(model, "Base", "empty_cpp");
        appendTemplate(model, "animation", "run");
        TemplateFilterSortModel filtered;
        filtered.setSourceModel(&model);
        const auto tester = startModelTester(&filtered);
        QSignalSpy changed(&filtered, &TemplateFilterSortModel::categoryChanged);
        filtered.setProperty("category", category);
        QCOMPARE(changed.count(), category.isEmpty() ? 0 : 1);
        QCOMPARE(filtered.getCategory(), category);
        // Both lists are sorted before comparing, so only which rows pass is checked, not their
        // order.
        std::sort(shown.begin(), shown.end());
        QStringList names = column(filtered, TemplateModel::NameRole);
        std::sort(names.begin(), names.end());
        QCOMPARE(names, shown);

        // Setting the same category again emits no second signal.
        filtered.setCategory(category);
        QCOMPARE(changed.count(), category.isEmpty() ? 0 : 1);
    }

    void versionRoles()
    {
        VersionModel model;
        const auto tester = startModelTester(&model);
        model.append("v-1", "vr", "2.16.0_3", {"2.16", "2.16.1"}, "cpp,vr", 123456789012ULL, true);
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(row.data(App::IdRole), QVariant(QByteArray("v-1")));
        QCOMPARE(row.data(App::VersionRole), QVariant(QString("2.16.0_3")));
        QCOMPARE(row.data(VersionModel::TemplateNameRole), QVariant(QString("vr")));
        // The dependency list is joined with a comma and a space.
        QCOMPARE(row.data(VersionModel::DependenciesRole), QVariant(QString("2.16, 2.16.1")));
        QCOMPARE(row.data(VersionModel::FeaturesRole), QVariant(QString("cpp,vr")));
        QCOMPARE(row.data(VersionModel::IsInstalledRole), QVariant(true));
        // 123456789012 is above 2^32, so the size must survive as a full quint64.
        QCOMPARE(row.data(VersionModel::SizeRole).value<quint64>(), quint64(123456789012ULL));
        QCOMPARE(row.data(VersionModel::IsBeingUsedRole), QVariant(false));
        QVERIFY(!row.data(App::EditionRole).isValid());
        QCOMPARE(model.roleNames(),
                 (QHash<int, QByteArray>{{257, "id"}, {258, "version"}, {264, "templateName"},
                                         {265, "dependencies"}, {266, "features"},
                                         {267, "isInstalled"}, {268, "size"},
                                         {269, "isBeingUsed"}}));
        QCOMPARE(model.getName("v-1"), QString("vr"));
        QVERIFY(model.isInstalled("v-1"));
        // An unknown id reads silently as not installed, while getName on it trips a soft
        // assertion.
        QVERIFY(!model.isInstalled("v-2"));
        Fakes::expectSoftAssertion("false");
        QCOMPARE(model.getName("v-2"), QString());
    }

    void setInstalledAlwaysSignals()
    {
        VersionModel model;
        const auto tester = startModelTester(&model);
        appendVersion(model, "v-1", "1.0_1");
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setInstalled("v-1", false);
        model.setInstalled("v-1", true);
        model.setInstalled("missing", true);
        // Setting false on a row that is already not installed still signals. Both signals carry
        // only role 267, the isInstalled role, and the missing id sends none.
        QCOMPARE(changedRoles(changes), (QList<QVector<int>>{{267}, {267}}));
        QVERIFY(model.isInstalled("v-1"));
        QVERIFY(!model.contains("missing"));
    }

    void templateUsers_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QList<bool>>("beingUsed");
        QTest::addColumn<int>("signalCount");
        // Every accepted add or remove signals, even when isBeingUsed keeps its value: four
        // signals here.
        QTest::newRow("add, add, remove, remove")
            << QStringList{"add", "add", "remove", "remove"}
            << QList<bool>{true, true, true, false} << 4;
        // A removal with no users trips a soft assertion and sends no signal; the add that follows
        // signals once.
        QTest::newRow("a removal without users is refused")
            << QStringList{"remove", "add"} << QList<bool>{false, true} << 1;
        QTest::newRow("add, remove, remove, add")
            << QStringList{"add", "remove", "remove", "add"}
            << QList<bool>{true, false, false, true} << 3;
    }

    void templateUsers()
    {
        QFETCH(QStringList, operations);
        QFETCH(QList<bool>, beingUsed);
        QFETCH(int, signalCount);
        VersionModel model;
        const auto tester = startModelTester(&model);
        appendVersion(model, "v-1", "1.0_1");
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Mirrors the model's user count so the test knows when a removal is expected to be
        // refused.
        int users = 0;
        for (int i = 0; i < operations.size(); ++i) {
            if (operations.at(i) == QLatin1String("add")) {
                model.addTemplateUser("v-1");
                ++users;
            } else {
                if (users == 0)
                    Fakes::expectSoftAssertion("users > 0");
                else
                    --users;
                model.removeTemplateUser("v-1");
            }
            QCOMPARE(model.index(0, 0).data(VersionModel::IsBeingUsedRole).toBool(),
                     beingUsed.at(i));
        }
        QCOMPARE(changes.count(), signalCount);
        for (const QVector<int> &roles : changedRoles(changes))
            QCOMPARE(roles, QVector<int>{269});
    }

    void versionOperationsOnAMissingIdChangeNothing()
    {
        VersionModel model;
        appendVersion(model, "v-1", "1.0_1");
        const auto tester = startModelTester(&model);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        model.setInstalled("v-2", true);
        model.addTemplateUser("v-2");
        model.removeTemplateUser("v-2");
        // None of the four calls on an unknown id may change a row or emit a signal.
        model.remove("v-2");
        QCOMPARE(changes.count(), 0);
        QCOMPARE(removals.count(), 0);
        QVERIFY(model.contains("v-1"));
        QVERIFY(!model.contains("V-1"));
        model.remove("v-1");
        QCOMPARE(model.rowCount(), 0);
    }

    // Whatever order the rows arrive in, the newest come first and the texts that are no template
    // version close the list in their source order.
    void versionsNewestFirstForAnySourceOrder()
    {
        const QStringList orderable{"1.1.0_1", "1.0.0_12", "1.0.0_3", "0.9.0_50"};
        const QStringList unorderable{"1.2.0", "x"};
        QStringList source = orderable + unorderable;
        // A fixed seed gives the same shuffles on every run.
        std::mt19937 random(52);
        for (int round = 0; round < 20; ++round) {
            std::shuffle(source.begin(), source.end(), random);
            VersionModel model;
            App::TemplateVersionSortModel sorted;
            sorted.setSourceModel(&model);
            const auto tester = startModelTester(&sorted);
            for (const QString &version : source)
                appendVersion(model, version.toUtf8(), version);
            QStringList expected = orderable;
            // copy_if keeps the unorderable texts in their shuffled source order, which is the
            // order they are expected to close the list in.
            std::copy_if(source.begin(), source.end(), std::back_inserter(expected),
                         [&](const QString &text) { return unorderable.contains(text); });
            // The build number counts as a number, so 1.0.0_12 sorts above 1.0.0_3. 1.2.0, which
            // has no build number, ends up among the unorderable texts.
            QCOMPARE(column(sorted, App::VersionRole), expected);
        }
    }

    // The shared version order reads the build number as a number, as the templates' does:
    // "_3" below "_12".
    void sharedVersionOrderReadsBuildNumbersAsNumbers()
    {
        VersionModel model;
        for (const char *version : {"1.0.0_3", "1.0.0_12"})
            appendVersion(model, version, QString::fromLatin1(version));
        App::VersionSortModel shared;
        shared.setSourceModel(&model);
        // Compared as text in descending order, 1.0.0_3 would come first because '3' is above '1';
        // both proxies put _12 first.
        QCOMPARE(column(shared, App::VersionRole), (QStringList{"1.0.0_12", "1.0.0_3"}));
        App::TemplateVersionSortModel templates;
        templates.setSourceModel(&model);
        QCOMPARE(column(templates, App::VersionRole), (QStringList{"1.0.0_12", "1.0.0_3"}));
    }
};

// Runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(tst_TemplateModels)
#include "tst_templatemodels.moc"
