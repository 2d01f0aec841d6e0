#pragma once

#include <project/Enums.h>

#include <QSortFilterProxyModel>

namespace App::Private {

// The configured project's own API, the one row of an AppApiModel that the configure dialog
// shows. A project on the .NET Framework moves to .NET with an SDK that no longer has the
// Framework, and stays there when a lower SDK is picked afterwards.
class ProjConfigAppApiFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::AppApi projectApi READ projectApi WRITE setProjectApi)
    Q_PROPERTY(quint16 targetSdkInternalVersion READ targetSdkInternalVersion WRITE setSdkInternalVersion)

public:
    explicit ProjConfigAppApiFilterModel(QObject *parent = nullptr);

    Pr::AppApi projectApi() const;
    void setProjectApi(Pr::AppApi api);
    quint16 targetSdkInternalVersion() const;
    void setSdkInternalVersion(quint16 internalVersion);

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    Pr::AppApi m_projectApi = Pr::AppApi::BScript;
    quint16 m_targetSdkInternalVersion = 44;
};

} // namespace App::Private
