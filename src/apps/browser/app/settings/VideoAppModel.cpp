/*
 * Lists three video APIs with texts that depend on the SDK's internal version, and rebuilds all
 * rows whenever that version changes.
 */
#include "VideoAppModel.h"

#include <project/EngineKeys.h>

namespace App::Private {

VideoAppModel::VideoAppModel(QObject *parent)
    : KeyValueModel({}, parent)
{
    // Fills the rows for version 0, so the model is never empty.
    refresh();
}

ushort VideoAppModel::getSdkInternalVersion() const
{
    return m_sdkInternalVersion;
}

void VideoAppModel::setSdkInternalVersion(ushort version)
{
    if (m_sdkInternalVersion == version)
        return;
    m_sdkInternalVersion = version;
    refresh();
}

void VideoAppModel::refresh()
{
    // Clearing first keeps a repeated refresh from duplicating rows.
    clear();
    for (const Pr::VideoApp api : {Pr::VideoApp::VideoAuto, Pr::VideoApp::OpenGL, Pr::VideoApp::Vulkan})
        rootItem()->push_back(new Item(api, Pr::toDisplayString(api, m_sdkInternalVersion)));
}

} // namespace App::Private
