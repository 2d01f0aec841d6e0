#pragma once

#include <QSortFilterProxyModel>

namespace App::Dev {

// The developer log view's filter: the severities whose bits are set in the mask, and the entries
// whose text holds the search text in any letter case.
class LogSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int severityMask READ severityMask WRITE setSeverityMask NOTIFY severityMaskChanged)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY searchStringChanged)

public:
    explicit LogSortFilterModel(QObject *parent = nullptr);

    int severityMask() const { return m_severityMask; }
    void setSeverityMask(int mask);
    QString searchString() const { return m_searchString; }
    void setSearchString(const QString &text);

Q_SIGNALS:
    void severityMaskChanged();
    void searchStringChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_severityMask = -1;
    QString m_searchString;
};

} // namespace App::Dev
