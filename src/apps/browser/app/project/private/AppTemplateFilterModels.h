#pragma once

#include <project/Enums.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QSet>
#include <QSortFilterProxyModel>
#include <QVariant>

namespace App::Private {

// The application templates whose folders the chosen SDK holds, over an AppTemplateModel; with
// no SDK, or one that holds none, every row.
class AppTemplateSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)

public:
    explicit AppTemplateSdkFilterModel(QObject *parent = nullptr);

    QVariant sdk() const;
    // A null variant takes the SDK away.
    void setSdk(const QVariant &sdk);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QSet<Pr::AppTemplate> m_allowedTemplates;
    tl::optional<Pr::Sdk> m_sdk;
};

// One given template; its .NET variant shows as the plain template.
class SingleAppTemplateFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::AppTemplate value READ value WRITE setValue)

public:
    explicit SingleAppTemplateFilterModel(QObject *parent = nullptr);

    Pr::AppTemplate value() const;
    void setValue(Pr::AppTemplate value);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    Pr::AppTemplate m_value = Pr::AppTemplate::Empty;
};

} // namespace App::Private
