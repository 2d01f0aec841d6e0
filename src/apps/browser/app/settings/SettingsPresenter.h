#pragma once

#include <project/Enums.h>
#include <project/VideoSettings.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QSize>
#include <QString>

namespace Fs {
class IFileSystem;
}
namespace Pr {
class PackageProvider;
}
namespace Sttgs {
class Settings;
}

namespace App {

// The program's own settings for QML: every property reads and writes the typed settings or, for
// the storage folder, the file system service, so nothing is kept here. GUI thread only.
class SettingsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString storagePath READ getStoragePath WRITE setStoragePath)
    Q_PROPERTY(bool showWelcomeScreen READ isShowWelcomeScreen WRITE setShowWelcomeScreen)
    Q_PROPERTY(bool closeToTray READ isCloseToTray WRITE setCloseToTray)
    Q_PROPERTY(QString qtPath READ getQtPath WRITE setQtPath)
    Q_PROPERTY(QString language READ getLanguage WRITE setLanguage)
    Q_PROPERTY(bool fullscreen READ isFullscreen WRITE setFullscreen)
    Q_PROPERTY(bool videoDebug READ isVideoDebug WRITE setVideoDebug)
    Q_PROPERTY(bool offscreen READ isOffsreen WRITE setOffscreen)
    Q_PROPERTY(Pr::VideoApp videoApp READ getVideoApp WRITE setVideoApp)
    Q_PROPERTY(Pr::ResolutionPreset resolutionPreset READ getResolutionPreset WRITE setResolutionPreset)
    Q_PROPERTY(QSize resolution READ getResolution WRITE setResolution)
    Q_PROPERTY(Pr::MonitorMode monitorMode READ getMonitorMode WRITE setMonitorMode)
    Q_PROPERTY(Pr::StereoMode stereoMode READ getStereoMode WRITE setStereoMode)

public:
    SettingsPresenter(Fs::IFileSystem &fs, Sttgs::Settings &settings, const Pr::PackageProvider &packages,
                      QObject *parent = nullptr);

    QString getStoragePath() const;
    // Stored as given (with '/' separators): nothing is checked or moved. An empty path is refused.
    void setStoragePath(const QString &value);
    bool isShowWelcomeScreen() const;
    void setShowWelcomeScreen(bool value);
    bool isCloseToTray() const;
    void setCloseToTray(bool value);
    QString getQtPath() const;
    void setQtPath(const QString &value);
    QString getLanguage() const;
    void setLanguage(const QString &value);
    bool isFullscreen() const;
    void setFullscreen(bool value);
    bool isVideoDebug() const;
    void setVideoDebug(bool value);
    bool isOffsreen() const;
    void setOffscreen(bool value);
    Pr::VideoApp getVideoApp() const;
    void setVideoApp(Pr::VideoApp value);
    Pr::ResolutionPreset getResolutionPreset() const;
    // Forgets a custom size.
    void setResolutionPreset(Pr::ResolutionPreset value);
    QSize getResolution() const;
    // Also makes the preset Custom.
    void setResolution(QSize value);
    Pr::MonitorMode getMonitorMode() const;
    void setMonitorMode(Pr::MonitorMode value);
    Pr::StereoMode getStereoMode() const;
    void setStereoMode(Pr::StereoMode value);

    Q_INVOKABLE void setDefaultProjectPath(const QString &path);
    QString getDefaultProjectPath() const;
    Q_INVOKABLE void setDefaultTemplateInstallationPath(const QString &path);
    Q_INVOKABLE QString getDefaultTemplateInstallationPath() const;

    // The six interface languages in a fixed order; a new model on every call, owned by the caller.
    Q_INVOKABLE QAbstractItemModel *createLanguageModel() const;
    // Single, then every other layout the SDK offers; Single alone when no SDK has the id. The
    // stored layout is always among them.
    Q_INVOKABLE QAbstractItemModel *createMonitorModeModel(const QByteArray &sdkId) const;
    // The outputs the SDK offers, in the order of the enumeration; the stored one alone when no
    // SDK has the id, and among them always. A new model on every call, owned by the caller.
    Q_INVOKABLE QAbstractItemModel *createStereoModeModel(const QByteArray &sdkId) const;

    Q_INVOKABLE Pr::VideoSettings toVideoSettings() const;

private:
    Fs::IFileSystem &fs_;
    Sttgs::Settings &settings_;
    const Pr::PackageProvider &packages_;
};

} // namespace App
