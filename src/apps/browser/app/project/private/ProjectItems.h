#pragma once

#include "CardPicture.h"

#include <browser/app/project_creator/CreationStep.h>
#include <project/Enums.h>
#include <project/ProjectTaskData.h>
#include <project/Sdk.h>
#include <qtextras/modelview/TreeModel.h>

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <tl/optional.hpp>

namespace App::Private {

// A row kind's text under the `type` role, made on first use: `*PROJECT_TYPE`.
struct RowType
{
    const char *text;
    const QString &operator*() const;
};
inline constexpr RowType PROJECT_TYPE{"project"};
inline constexpr RowType TASK_TYPE{"task"};

// What project rows and task rows of the project list both show.
class BaseItem : public QtExtras::TreeItem
{
public:
    BaseItem(QString id, QString name, QString displayName, QString sdkName, QString sdkVersion,
             Pr::AppApi api, Pr::Precision precision, bool isSamplesPackBased);

    QVariant data(int column, int role) const override;

    QString identifier;
    QString name;
    QString displayName;
    QString sdkName;
    QString sdkVersion;
    Pr::AppApi api;
    Pr::Precision precision;
    bool isSamplesPackBased;
};

// A registered project, with the picture of its default world when the project folder holds one.
class ProjectItem : public BaseItem
{
public:
    // Looks for the picture before the row is in a model, so nothing is announced.
    ProjectItem(QString id, QString name, QString displayName, QString worldName, QString path,
                const Pr::Sdk &sdk, Pr::AppApi api, Pr::Precision precision, bool upgradeAvailable,
                bool isSamplesPackBased, Pr::CrossOsStatus crossOsStatus, bool valid);

    QVariant data(int column, int role) const override;

    void setSdk(const Pr::Sdk &sdk);
    // Tells the views of the row's model; nothing while the row is in none.
    void notify(const QVector<int> &roles);
    // Follows a changed picture file, or looks for one.
    void refresh();
    // The first candidate file of the world's picture becomes the row's picture.
    void getThumbnail();
    // The picture file is judged again; a changed one is announced so that the views load it again.
    void updateThumbnail();
    // Whether the card may show the picture. A refused one is not read again while it keeps its
    // size and time: a picture judged by its whole content once held the list seconds per refresh.
    bool showable(const QString &picture, const PictureStamp &stamp);

    QString worldName;
    QString path;
    QString sdkId;
    quint16 sdkInternalVersion = 0;
    Pr::Edition sdkEdition = Pr::DEFAULT_EDITION;
    Pr::SdkType sdkType = Pr::DEFAULT_SDKTYPE;
    // The picture file as it was when last shown.
    PictureStamp thumbnailStamp;
    tl::optional<QString> thumbnailPath;
    // The pictures refused, by path, as they were when refused.
    QHash<QString, PictureStamp> refusedPictures;
    bool upgradeAvailable;
    bool sdkInstalled = true;
    bool valid;
    Pr::CrossOsStatus crossOsStatus;
    // The steps of the last creation or configure that failed, in this session.
    int problemCount = 0;
    bool problemsAtCreation = false;
};

// A project task in progress.
class TaskItem : public BaseItem
{
public:
    TaskItem(QString id, QString name, QString displayName, QString sdkName, QString sdkVersion,
             Pr::AppApi api, Pr::Precision precision, bool isSamplesPackBased, bool cancellable,
             Pr::TaskType type);

    QVariant data(int column, int role) const override;

    int progress = 0;
    int total = 0;
    bool cancellable;
    bool cancelled = false;
    Pr::TaskType type;
    // What the request waits for before its task runs.
    CreationStep step;
};

} // namespace App::Private
