/*
 * Filters the rows of a source key-value model of video APIs by what the held SDK supports. setSdk
 * stores or drops the SDK and then reruns the filter. filterAcceptsRow reads each row's key and
 * asks videoAppSupported, which checks the API against the SDK's version, edition or internal
 * version.
 */
#include "VideoAppFilterModel.h"

#include <project/SdkRules.h>
#include <qtextras/modelview/KeyValueModel.h>

namespace App::Private {

VideoAppFilterModel::VideoAppFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

QVariant VideoAppFilterModel::getSdk() const
{
    return m_sdk ? QVariant::fromValue(*m_sdk) : QVariant();
}

void VideoAppFilterModel::setSdk(const QVariant &sdk)
{
    // A null value shows every row again; a value that is no SDK still filters, against an empty
    // record.
    if (sdk.isNull())
        m_sdk = tl::nullopt;
    else if (sdk.canConvert<Pk::Sdk>())
        m_sdk = sdk.value<Pk::Sdk>();
    else
        m_sdk = Pk::Sdk{};
    // Without this, the rows would keep the result of the previous SDK.
    invalidateFilter();
}

bool VideoAppFilterModel::videoAppSupported(Pr::VideoApp api) const
{
    // Expects an SDK to be held; filterAcceptsRow calls it only when one is.
    switch (api) {
    case Pr::VideoApp::OpenGL:
        return Pr::supportsOpenGL(QString::fromLatin1(m_sdk->version), m_sdk->edition);
    case Pr::VideoApp::DirectX11:
        return Pr::supportsDirectX11(m_sdk->internalVersion);
    case Pr::VideoApp::DirectX12:
    case Pr::VideoApp::Vulkan:
        return Pr::allowsModernVideoApps(m_sdk->internalVersion);
    case Pr::VideoApp::VideoAuto:
    case Pr::VideoApp::VideoNull:
        return true;
    }
    // Reached only for a value that is not among the enumerators above, and that API is accepted.
    return true;
}

bool VideoAppFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_sdk)
        return true;
    const QVariant key =
        sourceModel()->index(sourceRow, 0, sourceParent).data(QtExtras::KeyValueModelRoles::KeyRole);
    // Once an SDK is held, a row whose key is no VideoApp is hidden.
    if (!key.canConvert<Pr::VideoApp>())
        return false;
    return videoAppSupported(key.value<Pr::VideoApp>());
}

} // namespace App::Private
