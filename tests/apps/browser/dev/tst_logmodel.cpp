#include <browser/dev/LogModel.h>
#include <browser/dev/LogSortFilterModel.h>

#include <QSignalSpy>
#include <QTest>

using App::Dev::LogModel;
using App::Dev::LogSortFilterModel;

namespace {

// Counts how often the filter runs.
class CountingFilter : public LogSortFilterModel
{
public:
    mutable int checks = 0;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        ++checks;
        return LogSortFilterModel::filterAcceptsRow(row, parent);
    }
};

QStringList texts(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data().toString();
    return result;
}

void fill(LogModel &model)
{
    model.add(LogModel::Debug, QStringLiteral("alpha"));
    model.add(LogModel::Info, QStringLiteral("Beta error"));
    model.add(LogModel::Warning, QStringLiteral("gamma"));
    model.add(LogModel::Error, QStringLiteral("ERR found"));
}

} // namespace

class tst_LogModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesCarryTheirRoles()
    {
        LogModel model;
        const QDateTime before = QDateTime::currentDateTime();
        model.add(LogModel::Warning, QStringLiteral("disk almost full"));
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("disk almost full"));
        QCOMPARE(index.data(258).toInt(), 4);
        const QDateTime time = index.data(257).toDateTime();
        QVERIFY(time >= before && time <= QDateTime::currentDateTime());
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), QColor("#FFBC6B"));
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), QColor("#28292E"));
        QVERIFY(!index.data(Qt::EditRole).isValid());

        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
        QCOMPARE(names.value(Qt::BackgroundRole), QByteArray("backgroundColor"));
        QCOMPARE(names.value(Qt::ForegroundRole), QByteArray("textColor"));
        QCOMPARE(names.value(257), QByteArray("dateTime"));
        QCOMPARE(names.value(258), QByteArray("severity"));
        QCOMPARE(names.value(Qt::DecorationRole), QByteArray("decoration"));
    }

    void coloursBySeverity_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::newRow("debug") << 1 << "#D7D9DD" << "#41434B";
        QTest::newRow("info") << 2 << "#CADEBA" << "#28292E";
        QTest::newRow("warning") << 4 << "#FFBC6B" << "#28292E";
        QTest::newRow("error") << 8 << "#D43E00" << "black";
        QTest::newRow("other") << 3 << "white" << "black";
    }

    void coloursBySeverity()
    {
        QFETCH(int, severity);
        QFETCH(QString, background);
        QFETCH(QString, text);
        QCOMPARE(LogModel::colours(severity), std::make_pair(QColor(background), QColor(text)));
    }

    void filter_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything") << -1 << "" << QStringList{"alpha", "Beta error", "gamma", "ERR found"};
        QTest::newRow("mask 0") << 0 << "" << QStringList{};
        QTest::newRow("mask 0 with text") << 0 << "a" << QStringList{};
        QTest::newRow("ERR in any case") << -1 << "ERR" << QStringList{"Beta error", "ERR found"};
        QTest::newRow("warnings and errors") << (4 | 8) << "" << QStringList{"gamma", "ERR found"};
        QTest::newRow("errors with text") << 8 << "err" << QStringList{"ERR found"};
        QTest::newRow("debug and info") << (1 | 2) << "a" << QStringList{"alpha", "Beta error"};
    }

    void filter()
    {
        QFETCH(int, mask);
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        LogModel model;
        fill(model);
        LogSortFilterModel filter;
        filter.setSourceModel(&model);
        QCOMPARE(filter.severityMask(), -1);
        filter.setSeverityMask(mask);
        filter.setSearchString(search);
        QCOMPARE(texts(filter), expected);
    }

    void anEqualMaskIsNotFilteredAgain()
    {
        LogModel model;
        fill(model);
        CountingFilter filter;
        filter.setSourceModel(&model);
        filter.setSeverityMask(2);
        QCOMPARE(filter.rowCount(), 1);
        QSignalSpy changed(&filter, &LogSortFilterModel::severityMaskChanged);
        filter.checks = 0;
        filter.setSeverityMask(2);
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.checks, 0);
        QCOMPARE(changed.count(), 0);
        filter.setSeverityMask(6);
        QCOMPARE(filter.rowCount(), 2);
        QVERIFY(filter.checks > 0);
        QCOMPARE(changed.count(), 1);
    }

    void clearingAnEmptyModelChangesNothing()
    {
        LogModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_LogModel)
#include "tst_logmodel.moc"
