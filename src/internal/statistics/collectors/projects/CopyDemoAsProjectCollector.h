#pragma once

#include <statistics/collectors/ICollector.h>

#include <QMutex>
#include <QObject>
#include <QVector>

namespace Statistics {

// "copy_demo_as_project": the id of each demo that a new project was created from, once per
// creation. Events arrive on the GUI thread; collect() may run on any thread.
class CopyDemoAsProjectCollector : public QObject, public ICollector
{
    Q_OBJECT

public:
    explicit CopyDemoAsProjectCollector(QObject *parent = nullptr);

    void appendDemo(const QString &name);

    QVariant collect() override;
    QVariant merge(const QVariant &old_data, const QVariant &new_data) const override;
    QString getName() const override;

private:
    QMutex pending_mutex_;
    QVector<QString> pending_;
};

} // namespace Statistics
