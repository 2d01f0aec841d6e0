#pragma once

#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QSortFilterProxyModel>
#include <QVariant>

namespace App::Private {

// The SDKs a configured project may move to: a later build of its own internal version, or, when
// upgradable, any later internal version; of its own edition, from a Tessel SDK of the Pro type
// also Revel, and from any other edition an edition and SDK type of no lower weight.
class CompatibleSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(bool upgradable READ upgradable WRITE setUpgradable)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CompatibleSdkFilterModel(QObject *parent = nullptr);

    QVariant sdk() const;
    // The project's SDK; a null variant takes it away, and then no row is let through.
    void setSdk(const QVariant &sdk);
    bool upgradable() const;
    void setUpgradable(bool upgradable);
    int count() const;

Q_SIGNALS:
    void countChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    tl::optional<Pr::Sdk> m_sdk;
    bool m_upgradable = true;
};

// Whether a project on the SDK `project` may move to the installed SDK `candidate`: the choices of
// the configure form, newer releases among them when `upgradable`.
bool isCompatibleSdk(const Pr::Sdk &project, const Pr::Sdk &candidate, bool upgradable);

} // namespace App::Private
