#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// One log file that a migration script wrote into the project.
struct MigrationLog
{
    Q_GADGET
    Q_PROPERTY(Pr::MigrationLog::Kind kind MEMBER kind)
    Q_PROPERTY(QString path MEMBER path)

public:
    enum class Kind : qint32 {
        Content = 0,
        Source = 1,
        Template = 2,
    };
    Q_ENUM(Kind)

    Kind kind = Kind::Content;
    // As it was opened.
    QString path;
};

// How the migration scripts of one task went.
struct MigrationReport
{
    Q_GADGET
    Q_PROPERTY(QStringList errors MEMBER errors)
    Q_PROPERTY(bool failed MEMBER failed)

public:
    // Error lines that the scripts printed, in the order they arrived; duplicates possible.
    QStringList errors;
    // One per log file opened, in that order.
    QVector<MigrationLog> logs;
    bool failed = false;
};

bool operator==(const MigrationLog &lhs, const MigrationLog &rhs);
bool operator!=(const MigrationLog &lhs, const MigrationLog &rhs);
bool operator==(const MigrationReport &lhs, const MigrationReport &rhs);
bool operator!=(const MigrationReport &lhs, const MigrationReport &rhs);

// Registers both types with the meta-type system (they travel in queued signals); harmless when
// repeated. Every migration task does it on construction.
int registerMigrationMetaTypes();

} // namespace Pr

Q_DECLARE_METATYPE(Pr::MigrationLog)
Q_DECLARE_METATYPE(Pr::MigrationReport)
