/*
 * Turns a model's behaviour into text that tests compare: ModelEvents adds one line per change
 * signal as it arrives, and dumpRows writes out the current tree. startModelTester separately
 * makes Qt Test fail on any rule the model breaks.
 */
#include "ModelChecks.h"

namespace Fakes {

std::unique_ptr<QAbstractItemModelTester> startModelTester(QAbstractItemModel *model)
{
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

ModelEvents::ModelEvents(QAbstractItemModel *model)
    : model_(model)
{
    // A parent is named by its display text when the about-to signal arrives, before its rows
    // change.
    const auto add = [this](const QString &kind, const QModelIndex &parent, int first, int last) {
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
    // Only the corner rows are kept: a change to rows 2 to 4 with roles 0 and 1 reads "data 2 4
    // [0,1]", and an empty role list gives "[]".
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

QString ModelEvents::name(const QModelIndex &index) const
{
    // Two parents with the same display text give the same name.
    return index.isValid() ? model_->data(index).toString() : QStringLiteral("-");
}

QString dumpRows(const QAbstractItemModel &model, const QModelIndex &parent)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = model.data(index).toString();
        // Only column 0 is read, depth first: top rows a and d, where a has children b and c, give
        // "a(b c) d".
        if (model.rowCount(index) > 0)
            text += QLatin1Char('(') + dumpRows(model, index) + QLatin1Char(')');
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace Fakes
