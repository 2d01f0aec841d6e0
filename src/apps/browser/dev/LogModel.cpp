/*
 * Holds the developer log as a flat list. add appends an entry stamped with the time it was made,
 * and data answers for text, colours, time and severity. roleNames adds role names to the base
 * ones so that QML can read these fields by name.
 */
#include "LogModel.h"

namespace App::Dev {

namespace {

class LogItem : public QtExtras::TreeItem
{
public:
    LogItem(LogModel::Severity severity, QString text)
        : m_text(std::move(text))
        , m_time(QDateTime::currentDateTime())
        , m_severity(severity)
    {}

    // The column is ignored, so every column gives the same data.
    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return m_text;
        case Qt::BackgroundRole:
            // The colours are looked up again from the static table on each read instead of being
            // stored.
            return LogModel::colours(m_severity).first;
        case Qt::ForegroundRole:
            return LogModel::colours(m_severity).second;
        case LogModel::DateTimeRole:
            return m_time;
        case LogModel::SeverityRole:
            // Returned as an int so that the filter can AND it with the severity mask.
            return int(m_severity);
        default:
            return {};
        }
    }

private:
    QString m_text;
    QDateTime m_time;
    LogModel::Severity m_severity;
};

} // namespace

LogModel::LogModel(QObject *parent)
    : TreeModel(parent)
{}

void LogModel::add(Severity severity, const QString &text)
{
    rootItem()->pushBack(new LogItem(severity, text));
}

QHash<int, QByteArray> LogModel::roleNames() const
{
    // The base role names are kept so that the display text stays readable by its usual name.
    QHash<int, QByteArray> names = TreeModel::roleNames();
    names.insert(Qt::BackgroundRole, QByteArrayLiteral("backgroundColor"));
    names.insert(Qt::ForegroundRole, QByteArrayLiteral("textColor"));
    names.insert(DateTimeRole, QByteArrayLiteral("dateTime"));
    names.insert(SeverityRole, QByteArrayLiteral("severity"));
    return names;
}

std::pair<QColor, QColor> LogModel::colours(int severity)
{
    switch (severity) {
    case Debug:
        return {QColor(QStringLiteral("#D7D9DD")), QColor(QStringLiteral("#41434B"))};
    case Info:
        return {QColor(QStringLiteral("#CADEBA")), QColor(QStringLiteral("#28292E"))};
    case Warning:
        return {QColor(QStringLiteral("#FFBC6B")), QColor(QStringLiteral("#28292E"))};
    case Error:
        return {QColor(QStringLiteral("#D43E00")), QColor(Qt::black)};
    // Any value that is not exactly one severity, such as a combined 3, gets white background and
    // black text.
    default:
        return {QColor(Qt::white), QColor(Qt::black)};
    }
}

} // namespace App::Dev
