/*
 * Reads and writes each preference straight through the configuration file, with `flag` and `text`
 * supplying the per-key defaults. Enumerations are written with `Pr::toString` and parsed back by
 * the matching conversion, whose empty result falls back to a fixed default, so an unknown value
 * reads as that default. The preset setter and the size setter keep the preset and the custom
 * width and height consistent. `toVideoSettings` gathers the video keys into one value.
 */
#include "Settings.h"

#include <config/IConfigFile.h>
#include <fs/FileSystem.h>
#include <project/DisplayKeys.h>
#include <project/EngineKeys.h>

#include <QStandardPaths>

namespace Sttgs {

Settings::Settings(Cf::IConfigFile &config)
    : m_config(config)
{
}

bool Settings::flag(const QString &key, bool byDefault) const
{
    // The default is handed to the configuration file, so it applies only when the key is absent;
    // anything stored goes through QVariant::toBool.
    return m_config.getValue(key, byDefault).toBool();
}

QString Settings::text(const QString &key, const QString &byDefault) const
{
    return m_config.getValue(key, byDefault).toString();
}

void Settings::setShowWelcomeScreen(bool show)
{
    m_config.setValue(SHOW_WELCOME_SCREEN_KEY, show);
}

bool Settings::isShowWelcomeScreen() const
{
    return flag(SHOW_WELCOME_SCREEN_KEY, true);
}

void Settings::setCloseToTray(bool closeToTray)
{
    m_config.setValue(CLOSE_TO_TRAY_KEY, closeToTray);
}

bool Settings::isCloseToTray() const
{
    return flag(CLOSE_TO_TRAY_KEY, false);
}

void Settings::setQtPath(QString path)
{
    // Removing the key, not storing an empty text, leaves it absent.
    if (path.isEmpty())
        m_config.remove(QT_PATH_KEY);
    else
        m_config.setValue(QT_PATH_KEY, path);
}

QString Settings::getQtPath() const
{
    return text(QT_PATH_KEY);
}

void Settings::setLanguage(QString language)
{
    m_config.setValue(LANGUAGE_KEY, language);
}

QString Settings::getLanguage() const
{
    return text(LANGUAGE_KEY, QStringLiteral("en"));
}

void Settings::setFullscreen(bool fullscreen)
{
    m_config.setValue(FULLSCREEN_KEY, fullscreen);
}

bool Settings::isFullscreen() const
{
    return flag(FULLSCREEN_KEY, false);
}

void Settings::setVideoDebug(bool videoDebug)
{
    m_config.setValue(VIDEO_DEBUG_KEY, videoDebug);
}

bool Settings::isVideoDebug() const
{
    return flag(VIDEO_DEBUG_KEY, false);
}

void Settings::setVideoApp(Pr::VideoApp app)
{
    m_config.setValue(VIDEOAPP_KEY, Pr::toString(app));
}

Pr::VideoApp Settings::getVideoApp() const
{
    // An empty or unrecognised text, a key never set included, gives OpenGL.
    return Pr::toVideoApp(text(VIDEOAPP_KEY)).value_or(Pr::VideoApp::OpenGL);
}

void Settings::setOffscreen(bool offscreen)
{
    m_config.setValue(OFFSCREEN_KEY, offscreen);
}

bool Settings::isOffsreen() const
{
    return flag(OFFSCREEN_KEY, false);
}

void Settings::setResolutionPreset(Pr::ResolutionPreset preset)
{
    m_config.setValue(RESOLUTION_PRESET_KEY, Pr::toString(preset));
    // Without the custom size, getResolution reads 0 by 0 until setResolution is called.
    m_config.remove(RESOLUTION_WIDTH_KEY);
    m_config.remove(RESOLUTION_HEIGHT_KEY);
}

Pr::ResolutionPreset Settings::getResolutionPreset() const
{
    return Pr::toResolutionPreset(text(RESOLUTION_PRESET_KEY)).value_or(Pr::ResolutionPreset::System);
}

void Settings::setResolution(QSize size)
{
    // Writing the preset with the size keeps a custom size from standing beside a non-custom
    // preset.
    m_config.setValue(RESOLUTION_PRESET_KEY, Pr::toString(Pr::ResolutionPreset::Custom));
    m_config.setValue(RESOLUTION_WIDTH_KEY, size.width());
    m_config.setValue(RESOLUTION_HEIGHT_KEY, size.height());
}

QSize Settings::getResolution() const
{
    // Each side defaults to 0 on its own, so a partly written size gives a zero width or height.
    const int height = m_config.getValue(RESOLUTION_HEIGHT_KEY, 0).toInt();
    const int width = m_config.getValue(RESOLUTION_WIDTH_KEY, 0).toInt();
    return QSize(width, height);
}

void Settings::setMonitorMode(Pr::MonitorMode mode)
{
    m_config.setValue(MONITOR_MODE_KEY, Pr::toString(mode));
}

Pr::MonitorMode Settings::getMonitorMode() const
{
    return Pr::toMonitorMode(text(MONITOR_MODE_KEY)).value_or(Pr::MonitorMode::Single);
}

void Settings::setStereoMode(Pr::StereoMode mode)
{
    m_config.setValue(STEREO_MODE_KEY, Pr::toString(mode));
}

Pr::StereoMode Settings::getStereoMode() const
{
    return Pr::toStereoMode(text(STEREO_MODE_KEY)).value_or(Pr::StereoMode::Disabled);
}

void Settings::setDefaultProjectPath(const QString &path)
{
    m_config.setValue(DEFAULT_PATH_KEY, path);
}

QString Settings::getDefaultProjectPath() const
{
    return text(DEFAULT_PATH_KEY);
}

void Settings::setDefaultTemplateInstallationPath(const QString &path)
{
    m_config.setValue(DEFAULT_TEMPLATE_INSTALLATION_PATH_KEY, path);
}

QString Settings::getDefaultTemplateInstallationPath() const
{
    // The storage path is worked out as the default on every call, even when the key is set.
    return text(DEFAULT_TEMPLATE_INSTALLATION_PATH_KEY, getStoragePath());
}

QString Settings::getStoragePath() const
{
    // A set data folder wins even when it holds an empty text; only an absent key falls back to
    // the platform's writable app-local data location.
    if (m_config.contains(Fs::DATA_LOCATION_KEY))
        return text(Fs::DATA_LOCATION_KEY);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

Pr::VideoSettings Settings::toVideoSettings(const Settings &settings)
{
    // Each getter reads the configuration file again; nothing is cached.
    Pr::VideoSettings video;
    video.videoApp = settings.getVideoApp();
    video.resolutionPreset = settings.getResolutionPreset();
    video.monitorMode = settings.getMonitorMode();
    video.stereoMode = settings.getStereoMode();
    video.resolution = settings.getResolution();
    video.fullscreen = settings.isFullscreen();
    video.videoDebug = settings.isVideoDebug();
    video.offscreen = settings.isOffsreen();
    return video;
}

} // namespace Sttgs
