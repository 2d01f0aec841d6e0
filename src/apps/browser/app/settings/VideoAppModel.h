#pragma once

#include <project/Enums.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QObject>
#include <QString>

namespace App::Private {

// The video APIs offered for starting engine programs, with texts that depend on the SDK's
// internal version. DirectX and the null renderer are never offered.
class VideoAppModel : public QtExtras::KeyValueModel<Pr::VideoApp, QString>
{
    Q_OBJECT
    Q_PROPERTY(ushort sdkInternalVersion READ getSdkInternalVersion WRITE setSdkInternalVersion)

public:
    explicit VideoAppModel(QObject *parent = nullptr);

    ushort getSdkInternalVersion() const;
    // Rebuilds the list only when the version changes.
    void setSdkInternalVersion(ushort version);

    void refresh();

private:
    ushort m_sdkInternalVersion = 0;
};

} // namespace App::Private
