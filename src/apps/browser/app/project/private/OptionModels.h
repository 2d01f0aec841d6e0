#pragma once

#include <project/Enums.h>
#include <project/LaunchSettings.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QObject>
#include <QString>

// The fixed choices of the project dialogs' combo boxes: "key" is the value a form keeps, "value"
// the text shown. Each list keeps the texts of the language that was active when it was built.
namespace App::Private {

// Development first, so that a form without a value shows it.
class BinTypeModel : public QtExtras::KeyValueModel<Pr::BinType, QString>
{
    Q_OBJECT

public:
    explicit BinTypeModel(QObject *parent = nullptr);
};

// The templates a user picks; the .NET variants follow from the API and are not offered.
class AppTemplateModel : public QtExtras::KeyValueModel<Pr::AppTemplate, QString>
{
    Q_OBJECT

public:
    explicit AppTemplateModel(QObject *parent = nullptr);
};

// Every API of every platform; the filters choose the ones that fit.
class AppApiModel : public QtExtras::KeyValueModel<Pr::AppApi, QString>
{
    Q_OBJECT

public:
    explicit AppApiModel(QObject *parent = nullptr);
};

// Both is what a demo may declare, never what a project is built with.
class PrecisionModel : public QtExtras::KeyValueModel<Pr::Precision, QString>
{
    Q_OBJECT

public:
    explicit PrecisionModel(QObject *parent = nullptr);
};

class RunAppModel : public QtExtras::KeyValueModel<Pr::RunSettings::AppType, QString>
{
    Q_OBJECT

public:
    explicit RunAppModel(QObject *parent = nullptr);
};

class IdeToolModel : public QtExtras::KeyValueModel<Pr::IdeSettings::Tool, QString>
{
    Q_OBJECT

public:
    explicit IdeToolModel(QObject *parent = nullptr);
};

} // namespace App::Private
