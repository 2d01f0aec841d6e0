#pragma once

#include <browser/AppNamespace.h>
#include <project/Sdk.h>
#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

namespace App::Private {

// The installed SDKs that the project dialogs offer, in the order they were added. The project
// presenter keeps it in step with the installed SDKs.
class SdkModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)

public:
    enum Roles {
        NameRole = App::UserRole + 1,
        InternalVersionRole,
    };
    Q_ENUM(Roles)

    explicit SdkModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int size() const;
    bool empty() const;

    void append(const Pr::Sdk &sdk);
    // Each SDK is announced as it comes, and the whole batch once more at the end.
    void append(const QVector<Pr::Sdk> &sdks);
    // The first row of the id; nothing when there is none.
    void erase(const QString &id);

Q_SIGNALS:
    // Every change of the number of rows, the tree model's clear included.
    void sizeChanged();
};

} // namespace App::Private
