#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QColor>
#include <QDateTime>
#include <QHash>

#include <utility>

namespace App::Dev {

// The entries of the developer log view: one flat row per entry, coloured by severity.
class LogModel : public QtExtras::TreeModel
{
    Q_OBJECT
public:
    enum Severity {
        Debug = 1,
        Info = 2,
        Warning = 4,
        Error = 8,
    };
    Q_ENUM(Severity)

    // The bits of the view's severity filter, one per severity.
    enum SeverityFlag {
        DebugFlag = Debug,
        InfoFlag = Info,
        WarningFlag = Warning,
        ErrorFlag = Error,
    };
    Q_DECLARE_FLAGS(SeverityMask, SeverityFlag)
    Q_FLAG(SeverityMask)

    enum Roles {
        DateTimeRole = Qt::UserRole + 1,
        SeverityRole,
    };

    explicit LogModel(QObject *parent = nullptr);

    // Appends an entry stamped with the current local time.
    void add(Severity severity, const QString &text);

    QHash<int, QByteArray> roleNames() const override;

    // Background and text colour of a severity.
    static std::pair<QColor, QColor> colours(int severity);
};

} // namespace App::Dev
