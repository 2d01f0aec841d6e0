#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Nav {

// Requests to show a particular place of the application, offered to the presenters and to QML.
class INavigationService : public QObject
{
    Q_OBJECT

public:
    explicit INavigationService(QObject *parent);

Q_SIGNALS:
    void showAsset(QByteArray asset_id);
    // A link asked for an asset by the name it carries; the name is a lookup key and nothing else.
    void showAssetRequested(QString asset_name);
    void showProject(QString project_id);
};

} // namespace Nav
