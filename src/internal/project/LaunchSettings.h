#pragma once

// How the user last asked to start the project's application, the editor and an IDE.

#include <project/Error.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Pr {

struct RunSettings
{
    Q_GADGET
    Q_PROPERTY(Pr::RunSettings::AppType app MEMBER app)
    Q_PROPERTY(QString filename MEMBER filename)
    Q_PROPERTY(QString args MEMBER args)
    Q_PROPERTY(QStringList rpath MEMBER rpath)
    Q_PROPERTY(bool microprofile MEMBER microprofile)
    Q_PROPERTY(bool debug MEMBER debug)

public:
    // The project's own application or the program in `filename`.
    enum AppType : qint32 {
        Default = 0,
        Custom = 1,
    };
    Q_ENUM(AppType)

    AppType app = Default;
    QString filename;
    QString args;
    // Extra library folders.
    QStringList rpath;
    bool microprofile = false;
    bool debug = false;

    // InvalidFormat for an empty object or an unknown "application".
    static QJsonObject toJson(const RunSettings &settings);
    static tl::expected<RunSettings, Error> fromJson(const QJsonObject &object);
};

bool operator==(const RunSettings &lhs, const RunSettings &rhs);
bool operator!=(const RunSettings &lhs, const RunSettings &rhs);

// Blanks around the key and letter case are ignored.
tl::optional<RunSettings::AppType> toRunAppType(QStringView key);
// Empty for a value without a key.
QString toString(RunSettings::AppType type);

struct EditSettings
{
    Q_GADGET
    Q_PROPERTY(QString args MEMBER args)
    Q_PROPERTY(bool microprofile MEMBER microprofile)
    Q_PROPERTY(bool debug MEMBER debug)

public:
    QString args;
    bool microprofile = false;
    bool debug = false;

    // InvalidFormat for an empty object.
    static QJsonObject toJson(const EditSettings &settings);
    static tl::expected<EditSettings, Error> fromJson(const QJsonObject &object);
};

bool operator==(const EditSettings &lhs, const EditSettings &rhs);
bool operator!=(const EditSettings &lhs, const EditSettings &rhs);

struct IdeSettings
{
    Q_GADGET
    Q_PROPERTY(Pr::IdeSettings::Tool tool MEMBER tool)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString args MEMBER args)

public:
    // The desktop's default IDE or the program in `appName`.
    enum Tool : qint32 {
        Default = 0,
        Custom = 1,
    };
    Q_ENUM(Tool)

    // Records below 1 predate the file placeholder; the registry upgrades them.
    qint32 configVersion = 1;
    Tool tool = Default;
    QString appName;
    QString args = getDefaultArgs();

    static QString getFolderPlaceholder();
    static QString getFilePlaceholder();
    static QString getDefaultArgs();

    // InvalidFormat for an empty object or an empty "tool".
    static QJsonObject toJson(const IdeSettings &settings);
    static tl::expected<IdeSettings, Error> fromJson(const QJsonObject &object);
};

// The record version is left out of the comparison.
bool operator==(const IdeSettings &lhs, const IdeSettings &rhs);
bool operator!=(const IdeSettings &lhs, const IdeSettings &rhs);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::RunSettings)
Q_DECLARE_METATYPE(Pr::EditSettings)
Q_DECLARE_METATYPE(Pr::IdeSettings)
