#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QStringList>

#include <memory>

namespace Fakes {

// Checks every change of the model against the rules of item models while it lives; a broken rule
// fails the running test.
std::unique_ptr<QAbstractItemModelTester> startModelTester(QAbstractItemModel *model);

// Records the structural signals of a model as readable lines, such as "insert a 0 0" (rows 0 to 0
// under the row whose display text is "a"; "-" stands for the top level).
class ModelEvents : public QObject
{
public:
    explicit ModelEvents(QAbstractItemModel *model);

    QStringList lines;

private:
    QString name(const QModelIndex &index) const;

    QAbstractItemModel *model_;
};

// The display texts of a model's rows, children in parentheses: "a(b c) d".
QString dumpRows(const QAbstractItemModel &model, const QModelIndex &parent = {});

} // namespace Fakes
