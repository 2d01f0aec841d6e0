#pragma once

#include <project/Enums.h>
#include <project/VideoSettings.h>

#include <QSize>
#include <QString>

namespace Cf {
class IConfigFile;
}

namespace Sttgs {

inline const QString SHOW_WELCOME_SCREEN_KEY = QStringLiteral("browser-settings/show-welcome-screen");
inline const QString CLOSE_TO_TRAY_KEY = QStringLiteral("browser-settings/close-to-tray");
inline const QString QT_PATH_KEY = QStringLiteral("browser-settings/qtpath");
inline const QString LANGUAGE_KEY = QStringLiteral("browser-settings/language");
inline const QString FULLSCREEN_KEY = QStringLiteral("browser-settings/fullscreen");
inline const QString VIDEO_DEBUG_KEY = QStringLiteral("browser-settings/video-debug");
inline const QString VIDEOAPP_KEY = QStringLiteral("browser-settings/videoapp");
inline const QString OFFSCREEN_KEY = QStringLiteral("browser-settings/offscreen");
inline const QString RESOLUTION_PRESET_KEY = QStringLiteral("browser-settings/resolution-preset");
inline const QString RESOLUTION_WIDTH_KEY = QStringLiteral("browser-settings/resolution-width");
inline const QString RESOLUTION_HEIGHT_KEY = QStringLiteral("browser-settings/resolution-height");
inline const QString MONITOR_MODE_KEY = QStringLiteral("browser-settings/monitor");
inline const QString STEREO_MODE_KEY = QStringLiteral("browser-settings/stereo");
inline const QString DEFAULT_PATH_KEY = QStringLiteral("project/default_path");
inline const QString DEFAULT_TEMPLATE_INSTALLATION_PATH_KEY =
    QStringLiteral("templates/default_installation_path");

// The application's own preferences, typed, over the configuration file. Nothing is cached: each
// getter reads its key (with its default when the key is absent), each setter writes it at once.
// Enumerations are stored by their key strings. Used on the GUI thread.
class Settings
{
public:
    explicit Settings(Cf::IConfigFile &config);

    void setShowWelcomeScreen(bool show);
    bool isShowWelcomeScreen() const;
    void setCloseToTray(bool closeToTray);
    bool isCloseToTray() const;
    // An empty path removes the setting.
    void setQtPath(QString path);
    QString getQtPath() const;
    void setLanguage(QString language);
    // "en" when never set.
    QString getLanguage() const;

    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    void setVideoDebug(bool videoDebug);
    bool isVideoDebug() const;
    void setVideoApp(Pr::VideoApp app);
    Pr::VideoApp getVideoApp() const;
    void setOffscreen(bool offscreen);
    bool isOffsreen() const;
    // Forgets a custom size.
    void setResolutionPreset(Pr::ResolutionPreset preset);
    Pr::ResolutionPreset getResolutionPreset() const;
    // A custom size: also sets the preset Custom.
    void setResolution(QSize size);
    QSize getResolution() const;
    void setMonitorMode(Pr::MonitorMode mode);
    Pr::MonitorMode getMonitorMode() const;
    void setStereoMode(Pr::StereoMode mode);
    Pr::StereoMode getStereoMode() const;

    void setDefaultProjectPath(const QString &path);
    QString getDefaultProjectPath() const;
    void setDefaultTemplateInstallationPath(const QString &path);
    // The storage path when never set.
    QString getDefaultTemplateInstallationPath() const;
    // The data folder of the file system service.
    QString getStoragePath() const;

    static Pr::VideoSettings toVideoSettings(const Settings &settings);

private:
    bool flag(const QString &key, bool byDefault) const;
    QString text(const QString &key, const QString &byDefault = QString()) const;

    Cf::IConfigFile &m_config;
};

} // namespace Sttgs
