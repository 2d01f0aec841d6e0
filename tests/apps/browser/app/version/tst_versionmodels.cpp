/*
 * Tests of the version sort and filter proxies over small source models. fill creates rows that
 * hold the text under DisplayRole and VersionRole, and shown reads the display texts through a
 * proxy. The sort tests check descending order with numeric parts, tag classes, build numbers,
 * stability, and rows that are not versions placed last, including for every source order. The
 * filter tests check which row versions match the set version, the soft assertions on rows without
 * a version, and that setting the same version again filters again. SilentModel changes its data
 * without emitting signals, so only a new setVersion call makes the filter see the change.
 */
#include <browser/AppNamespace.h>
#include <browser/app/version/VersionFilterModel.h>
#include <browser/app/version/VersionSortModel.h>

#include <fakes/base/LogCapture.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QStandardItemModel>
#include <QTest>

#include <algorithm>

using App::VersionFilterModel;
using App::VersionSortModel;

namespace {

// One row per text, the text under VersionRole; a null text gives a row without that role.
void fill(QStandardItemModel &model, const QStringList &versions)
{
    for (const QString &version : versions) {
        auto *item = new QStandardItem(version);
        // A null text gives an item with no VersionRole data, which the filter reports as a soft
        // assertion.
        if (!version.isNull())
            item->setData(version, App::VersionRole);
        model.appendRow(item);
    }
}

QStringList shown(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(Qt::DisplayRole).toString());
    return texts;
}

// A list whose versions change without telling anyone, as a source that a proxy cannot follow.
class SilentModel : public QAbstractListModel
{
public:
    QStringList versions;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat: a valid parent has no children.
        return parent.isValid() ? 0 : versions.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An out-of-range row gives an empty string through value, not an invalid variant.
        if (role == App::VersionRole || role == Qt::DisplayRole)
            return versions.value(index.row());
        return {};
    }
};

} // namespace

class tst_VersionModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sort_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("numbers as integers, missing ones as 0")
            << QStringList{"2.15", "2.16.0.1", "2.16", "2.9"}
            << QStringList{"2.16.0.1", "2.16", "2.15", "2.9"};
        // Equal versions keep their source order in both arrangements, so the sort is stable.
        QTest::newRow("equal numbers keep the source order")
            << QStringList{"2.16", "2.16.0"} << QStringList{"2.16", "2.16.0"};
        QTest::newRow("equal numbers keep the source order, reversed")
            << QStringList{"2.16.0", "2.16"} << QStringList{"2.16.0", "2.16"};
        // When the numbers are equal, the expected order is an underscore word tag, then no tag,
        // then a dash tag, then an underscore build number.
        QTest::newRow("tag classes")
            << QStringList{"2.16-rc", "2.16_1", "2.16", "2.16_beta"}
            << QStringList{"2.16_beta", "2.16", "2.16-rc", "2.16_1"};
        // Within one class, tags descend by case-sensitive text: "beta" > "alpha" > "Beta",
        // because lowercase letters come after uppercase ones.
        QTest::newRow("tags within a class, case-sensitive")
            << QStringList{"2.16-Beta", "2.16-alpha", "2.16-beta"}
            << QStringList{"2.16-beta", "2.16-alpha", "2.16-Beta"};
        // With the same tag, the longer text "beta-2" ranks first.
        QTest::newRow("texts after equal tags")
            << QStringList{"2.16-beta", "2.16-beta-2"} << QStringList{"2.16-beta-2", "2.16-beta"};
        QTest::newRow("numbers before tags")
            << QStringList{"2.16_beta", "2.17-alpha"} << QStringList{"2.17-alpha", "2.16_beta"};
        // 12 ranks above 4 and 3, and 003 equals 3, so 003 keeps its later place from the source.
        QTest::newRow("build numbers as numbers")
            << QStringList{"2.16_3", "2.16_12", "2.16_20x", "2.16_003", "2.16_4"}
            << QStringList{"2.16_20x", "2.16_12", "2.16_4", "2.16_3", "2.16_003"};
    }

    void sort()
    {
        QFETCH(QStringList, source);
        QFETCH(QStringList, expected);
        QStandardItemModel model;
        fill(model, source);
        VersionSortModel sorted;
        sorted.setSourceModel(&model);
        QCOMPARE(shown(sorted), expected);
    }

    // Texts that are no versions stand last, in their source order, whatever that order is.
    void invalidRowsLastForAnySourceOrder()
    {
        const QStringList valid{"2.16", "2.2_beta", "2.1"};
        const QStringList invalid{"x2.3", "", "abc"};
        QStringList source = valid + invalid;
        // Starting from sorted order lets next_permutation visit all 720 orders of the six
        // distinct texts.
        std::sort(source.begin(), source.end());
        do {
            QStandardItemModel model;
            fill(model, source);
            VersionSortModel sorted;
            sorted.setSourceModel(&model);
            QStringList expected = valid;
            // The invalid texts are expected in the order this permutation gives them.
            std::copy_if(source.begin(), source.end(), std::back_inserter(expected),
                         [&](const QString &text) { return invalid.contains(text); });
            QCOMPARE(shown(sorted), expected);
        } while (std::next_permutation(source.begin(), source.end()));
    }

    void sortFollowsTheSource()
    {
        QStandardItemModel model;
        fill(model, {"2.15", "2.16"});
        VersionSortModel sorted;
        sorted.setSourceModel(&model);
        // The tester checks that the proxy's signals stay consistent through every change below.
        const auto tester = Fakes::startModelTester(&sorted);
        QCOMPARE(shown(sorted), (QStringList{"2.16", "2.15"}));

        // Only VersionRole changes, so the display still reads 2.15 while the row moves to the top
        // as 2.17.
        model.item(0)->setData("2.17", App::VersionRole);
        QCOMPARE(sorted.index(0, 0).data(App::VersionRole).toString(), QStringLiteral("2.17"));
        fill(model, {"2.16.1"});
        QCOMPARE(shown(sorted), (QStringList{"2.15", "2.16.1", "2.16"}));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("rowVersion");
        QTest::addColumn<bool>("accepted");

        // A row matches when its version equals the set version or the part of it before the first
        // underscore.
        QTest::newRow("same version") << "2.16" << "2.16" << true;
        QTest::newRow("tagged engine version") << "2.16_beta" << "2.16" << true;
        QTest::newRow("longer number") << "2.16.1" << "2.16" << false;
        QTest::newRow("shorter number") << "2.1" << "2.16" << false;
        QTest::newRow("prefix of a number") << "2.16" << "2.1" << false;
        // Only an underscore separates a tag; "-rc" makes the whole text differ.
        QTest::newRow("other separator") << "2.16-rc" << "2.16" << false;
        QTest::newRow("case-sensitive") << "2.16_Beta" << "2.16_beta" << false;
        // An empty set version rejects every row, even a row whose version is also empty.
        QTest::newRow("no engine version") << "" << "2.16" << false;
        QTest::newRow("no engine version, row without one") << "" << "" << false;
        // Here the part before the underscore is empty, so an empty row version matches.
        QTest::newRow("empty row version, underscore version") << "_x" << "" << true;
        QTest::newRow("empty row version") << "2.16" << "" << false;
    }

    void filter()
    {
        QFETCH(QString, version);
        QFETCH(QString, rowVersion);
        QFETCH(bool, accepted);
        QStandardItemModel model;
        fill(model, {rowVersion});
        VersionFilterModel filtered;
        filtered.setSourceModel(&model);
        filtered.setVersion(version);
        QCOMPARE(filtered.rowCount(), accepted ? 1 : 0);
        // The set version can also be read back through the Qt property named version.
        QCOMPARE(filtered.property("version").toString(), version);
    }

    void rowsWithoutAVersionAreRejectedWithASoftAssertionEach()
    {
        QStandardItemModel model;
        // Both null rows lack VersionRole data, and each is rejected with its own soft assertion.
        fill(model, {QString(), "2.16", QString()});
        VersionFilterModel filtered;
        filtered.setSourceModel(&model);
        Fakes::LogCapture log;
        filtered.setVersion("2.16");
        QCOMPARE(shown(filtered), QStringList{"2.16"});
        const QStringList asserts = log.softAsserts();
        QCOMPARE(asserts.size(), 2);
        // The logged expression appears in quotes, so the quotes are part of the expected text.
        const QString expression = QStringLiteral("\"data.isValid() && data.canConvert<QString>()\"");
        for (const QString &line : asserts)
            QVERIFY2(line.contains(expression), qPrintable(line));
    }

    void settingTheSameVersionFiltersAgain()
    {
        SilentModel model;
        model.versions = QStringList{"2.16", "2.15"};
        VersionFilterModel filtered;
        // The tester is attached before the source is set, so it sees setSourceModel as well.
        const auto tester = Fakes::startModelTester(&filtered);
        filtered.setSourceModel(&model);
        // No version has been set yet, so every row is rejected.
        QCOMPARE(shown(filtered), QStringList());
        filtered.setVersion("2.16");
        QCOMPARE(shown(filtered), QStringList{"2.16"});

        model.versions = QStringList{"2.15", "2.16_beta"};
        // The source changed without signals; setting a different version filters again over the
        // new rows.
        filtered.setVersion("2.16_beta");
        QCOMPARE(shown(filtered), QStringList{"2.16_beta"});
        model.versions[0] = "2.16";
        // Setting the same version again must filter again too, which brings in row 0 after it
        // silently changed to 2.16.
        filtered.setVersion("2.16_beta");
        QCOMPARE(shown(filtered), (QStringList{"2.16", "2.16_beta"}));
    }
};

QTEST_MAIN(tst_VersionModels)
#include "tst_versionmodels.moc"
