#pragma once

#include <project/Enums.h>
#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QObject>

namespace App::Private {

// The fixed list of resolution presets, each with its text and its aspect-ratio group (none for
// System and Custom). The groups are ranges of the enumeration: "1280x1024" and "2560x2048" sit
// in "4x3".
class ResolutionPresetModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        RatioRole = Qt::UserRole + 8,
    };

    explicit ResolutionPresetModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
};

} // namespace App::Private
