/*
 * Connects QML to the program's options. Each property getter and setter hands straight through to
 * the typed settings, or to the file system service for the storage folder. The presenter itself
 * holds only references. It also builds list models for the options dialog: a fixed language list,
 * and monitor and stereo mode lists filled from the metadata of the SDK that the package provider
 * finds by id. Both mode lists go through videoOptionModel, which adds the stored mode if it is
 * missing, sorts by enumeration value and pairs each mode with its translated text.
 */
#include "SettingsPresenter.h"

#include "VideoOptionTexts.h"

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <project/DisplayKeys.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <settings/Settings.h>

#include <algorithm>

namespace App {

namespace {

// The offered modes and the stored one, in the order of the enumeration: a layout or an output
// that the user chose stays chosen where the SDK (or the lack of one) does not offer it, so that
// storing the options again keeps it.
template <typename Mode>
QAbstractItemModel *videoOptionModel(QVector<Mode> modes, Mode stored)
{
    // Appending before the sort places the stored mode by its value: offered values 0 and 5 with a
    // stored 3 become 0, 3, 5.
    if (!modes.contains(stored))
        modes.append(stored);
    // The metadata keeps no order of its own.
    std::stable_sort(modes.begin(), modes.end());
    // Each entry pairs a mode, as the key, with its text in the interface language, as the value.
    QVector<std::pair<Mode, QString>> entries;
    for (const Mode mode : modes)
        entries.append({mode, videoOptionText(mode)});
    return new QtExtras::KeyValueModel<Mode, QString>(entries);
}

} // namespace

// All three are held by reference, so the file system, the settings and the package provider must
// outlive the presenter.
SettingsPresenter::SettingsPresenter(Fs::IFileSystem &fs, Sttgs::Settings &settings,
                                     const Pr::PackageProvider &packages, QObject *parent)
    : QObject(parent)
    , fs_(fs)
    , settings_(settings)
    , packages_(packages)
{}

QString SettingsPresenter::getStoragePath() const
{
    return fs_.getDataLocation();
}

void SettingsPresenter::setStoragePath(const QString &value)
{
    // On an empty value the assertion's fallback returns, so the data location stays as it was.
    BASE_ASSERT(!value.isEmpty(), return);
    fs_.setDataLocation(value);
}

bool SettingsPresenter::isShowWelcomeScreen() const
{
    return settings_.isShowWelcomeScreen();
}

void SettingsPresenter::setShowWelcomeScreen(bool value)
{
    settings_.setShowWelcomeScreen(value);
}

bool SettingsPresenter::isCloseToTray() const
{
    return settings_.isCloseToTray();
}

void SettingsPresenter::setCloseToTray(bool value)
{
    settings_.setCloseToTray(value);
}

QString SettingsPresenter::getQtPath() const
{
    return settings_.getQtPath();
}

void SettingsPresenter::setQtPath(const QString &value)
{
    settings_.setQtPath(value);
}

QString SettingsPresenter::getLanguage() const
{
    return settings_.getLanguage();
}

void SettingsPresenter::setLanguage(const QString &value)
{
    settings_.setLanguage(value);
}

bool SettingsPresenter::isFullscreen() const
{
    return settings_.isFullscreen();
}

void SettingsPresenter::setFullscreen(bool value)
{
    settings_.setFullscreen(value);
}

bool SettingsPresenter::isVideoDebug() const
{
    return settings_.isVideoDebug();
}

void SettingsPresenter::setVideoDebug(bool value)
{
    settings_.setVideoDebug(value);
}

bool SettingsPresenter::isOffsreen() const
{
    // The offscreen property reads through this getter, under its name as spelled here.
    return settings_.isOffsreen();
}

void SettingsPresenter::setOffscreen(bool value)
{
    settings_.setOffscreen(value);
}

Pr::VideoApp SettingsPresenter::getVideoApp() const
{
    return settings_.getVideoApp();
}

void SettingsPresenter::setVideoApp(Pr::VideoApp value)
{
    settings_.setVideoApp(value);
}

Pr::ResolutionPreset SettingsPresenter::getResolutionPreset() const
{
    return settings_.getResolutionPreset();
}

void SettingsPresenter::setResolutionPreset(Pr::ResolutionPreset value)
{
    settings_.setResolutionPreset(value);
}

QSize SettingsPresenter::getResolution() const
{
    return settings_.getResolution();
}

void SettingsPresenter::setResolution(QSize value)
{
    settings_.setResolution(value);
}

Pr::MonitorMode SettingsPresenter::getMonitorMode() const
{
    return settings_.getMonitorMode();
}

void SettingsPresenter::setMonitorMode(Pr::MonitorMode value)
{
    settings_.setMonitorMode(value);
}

Pr::StereoMode SettingsPresenter::getStereoMode() const
{
    return settings_.getStereoMode();
}

void SettingsPresenter::setStereoMode(Pr::StereoMode value)
{
    settings_.setStereoMode(value);
}

void SettingsPresenter::setDefaultProjectPath(const QString &path)
{
    settings_.setDefaultProjectPath(path);
}

QString SettingsPresenter::getDefaultProjectPath() const
{
    return settings_.getDefaultProjectPath();
}

void SettingsPresenter::setDefaultTemplateInstallationPath(const QString &path)
{
    settings_.setDefaultTemplateInstallationPath(path);
}

QString SettingsPresenter::getDefaultTemplateInstallationPath() const
{
    return settings_.getDefaultTemplateInstallationPath();
}

QAbstractItemModel *SettingsPresenter::createLanguageModel() const
{
    // Keys are language codes; each label is written in its own language, and the list order is
    // the row order.
    return new QtExtras::KeyValueModel<QString, QString>({
        {QStringLiteral("en"), QStringLiteral("EN - English")},
        {QStringLiteral("ru"), QStringLiteral("RU - Русский")},
        {QStringLiteral("zh_cn"), QStringLiteral("ZH - 中文")},
        {QStringLiteral("de"), QStringLiteral("DE - Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("FR - Français")},
        {QStringLiteral("ar"), QStringLiteral("AR - العربية")},
    });
}

QAbstractItemModel *SettingsPresenter::createMonitorModeModel(const QByteArray &sdkId) const
{
    // Single is offered even when no SDK matches, and it sits ahead of every value the loop adds.
    QVector<Pr::MonitorMode> modes{Pr::MonitorMode::Single};
    // The id arrives as bytes and is read as Latin-1; an unknown id skips the loop and leaves only
    // Single.
    if (const auto sdk = packages_.findSdkById(QString::fromLatin1(sdkId))) {
        // Walks each enumeration value after Single up to and including PanoramaFisheye_360, so
        // only values in that contiguous range are ever tested.
        for (int value = static_cast<int>(Pr::MonitorMode::Single) + 1;
             value <= static_cast<int>(Pr::MonitorMode::PanoramaFisheye_360); ++value) {
            const auto mode = static_cast<Pr::MonitorMode>(value);
            // A mode is kept only when isMonitorModeAvail accepts it for this SDK.
            if (Pr::isMonitorModeAvail(mode, *sdk))
                modes.append(mode);
        }
    }
    return videoOptionModel(modes, getMonitorMode());
}

QAbstractItemModel *SettingsPresenter::createStereoModeModel(const QByteArray &sdkId) const
{
    QVector<Pr::StereoMode> modes;
    if (const auto sdk = packages_.findSdkById(QString::fromLatin1(sdkId))) {
        // Unlike monitor modes, the candidates come from the SDK's own metadata list, and each
        // must also pass isStereoModeAvailable; no mode is offered by default.
        for (const Pr::StereoMode mode : Pr::SdkMetaProvider::getStereoModes(*sdk)) {
            if (Pr::isStereoModeAvailable(mode, *sdk))
                modes.append(mode);
        }
    }
    // With no SDK, modes is empty, and videoOptionModel leaves just the stored mode.
    return videoOptionModel(modes, getStereoMode());
}

Pr::VideoSettings SettingsPresenter::toVideoSettings() const
{
    // A value built by the static conversion from the current settings; later changes do not reach
    // it.
    return Sttgs::Settings::toVideoSettings(settings_);
}

} // namespace App
