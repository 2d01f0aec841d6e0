#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

// Checks every change of the model against the rules of item models while it lives; a broken rule
// fails the running test.
inline std::unique_ptr<QAbstractItemModelTester> startModelTester(QAbstractItemModel *model)
{
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Records the structural signals of a model as readable lines, such as "insert a 0 0" (rows 0 to 0
// under the row whose display text is "a"; "-" stands for the top level).
class ModelEvents : public QObject
{
public:
    explicit ModelEvents(QAbstractItemModel *model)
        : model_(model)
    {
        const auto add = [this](const QString &kind, const QModelIndex &parent, int first,
                                int last) {
            lines << QStringLiteral("%1 %2 %3 %4").arg(kind, name(parent)).arg(first).arg(last);
        };
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [add](const QModelIndex &parent, int first, int last) {
                    add(QStringLiteral("insert"), parent, first, last);
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [add](const QModelIndex &parent, int first, int last) {
                    add(QStringLiteral("remove"), parent, first, last);
                });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { lines << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QVector<int> &roles) {
                    QStringList roleTexts;
                    for (int role : roles)
                        roleTexts << QString::number(role);
                    lines << QStringLiteral("data %1 %2 [%3]")
                                 .arg(topLeft.row())
                                 .arg(bottomRight.row())
                                 .arg(roleTexts.join(QLatin1Char(',')));
                });
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                [this] { lines << QStringLiteral("layout"); });
    }

    QStringList lines;

private:
    QString name(const QModelIndex &index) const
    {
        return index.isValid() ? model_->data(index).toString() : QStringLiteral("-");
    }

    QAbstractItemModel *model_;
};

// The display texts of a model's rows, children in parentheses: "a(b c) d".
inline QString dumpRows(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = model.data(index).toString();
        if (model.rowCount(index) > 0)
            text += QLatin1Char('(') + dumpRows(model, index) + QLatin1Char(')');
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}
