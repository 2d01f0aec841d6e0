/*
 * RecordingSettings holds the options dialog's setting values and logs each property write by
 * name, while OptionsSession takes the session presenter's place and logs setCDN and
 * updateUserInfo as calls. QML reads the logs back through the writes, monitorSdkIds and calls
 * properties. Each object's reset restores the defaults and empties its logs. Only the generated
 * Write accessors record anything, so a dialog that merely reads values leaves writes empty. The
 * recorded properties have no NOTIFY signal, so bindings do not update when C++ changes a value.
 */
#pragma once

#include <project/Enums.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariant>

// A stand-in of the settings presenter for the options dialog: the values live here, and every
// write is recorded by property name, in order.
class RecordingSettings : public QObject
{
    Q_OBJECT
#define RECORDED_PROPERTY(Type, name)                                                              \
    Q_PROPERTY(Type name READ name##Read WRITE name##Write)                                        \
public:                                                                                            \
    Type name##Read() const { return m_##name; }                                                   \
    void name##Write(Type value)                                                                   \
    {                                                                                              \
        m_##name = value;                                                                          \
        writes << QStringLiteral(#name);                                                           \
    }                                                                                              \
    Type m_##name{};

    RECORDED_PROPERTY(QString, storagePath)
    RECORDED_PROPERTY(bool, showWelcomeScreen)
    RECORDED_PROPERTY(bool, closeToTray)
    RECORDED_PROPERTY(QString, qtPath)
    RECORDED_PROPERTY(QString, language)
    RECORDED_PROPERTY(bool, fullscreen)
    RECORDED_PROPERTY(bool, videoDebug)
    RECORDED_PROPERTY(bool, offscreen)
    RECORDED_PROPERTY(Pr::VideoApp, videoApp)
    RECORDED_PROPERTY(Pr::ResolutionPreset, resolutionPreset)
    RECORDED_PROPERTY(QSize, resolution)
    RECORDED_PROPERTY(Pr::MonitorMode, monitorMode)
    RECORDED_PROPERTY(Pr::StereoMode, stereoMode)
#undef RECORDED_PROPERTY
    Q_PROPERTY(QStringList writes MEMBER writes)
    Q_PROPERTY(QStringList monitorSdkIds MEMBER monitorSdkIds)

public:
    // Each call builds a new parentless model. By Qt's rule for such objects returned from
    // invokables, the JavaScript side owns it. Keys are language codes and values are display
    // labels.
    Q_INVOKABLE QAbstractItemModel *createLanguageModel() const
    {
        return new QtExtras::KeyValueModel<QString, QString>(
            {{"en", "EN - English"}, {"de", "DE - Deutsch"}, {"ar", "AR - العربية"}});
    }
    // Appends the SDK id on every call, duplicates included, so a test can check which SDKs were
    // asked for. The same two modes come back whatever the id.
    Q_INVOKABLE QAbstractItemModel *createMonitorModeModel(const QByteArray &sdkId)
    {
        monitorSdkIds << QString::fromLatin1(sdkId);
        return new QtExtras::KeyValueModel<Pr::MonitorMode, QString>(
            {{Pr::MonitorMode::Single, "Single"}, {Pr::MonitorMode::Wall_2x1, "Wall 2x1"}});
    }
    // The SDK id is neither used nor recorded.
    Q_INVOKABLE QAbstractItemModel *createStereoModeModel(const QByteArray &) const
    {
        return new QtExtras::KeyValueModel<Pr::StereoMode, QString>(
            {{Pr::StereoMode::Disabled, "Disabled"}, {Pr::StereoMode::Anaglyph, "Anaglyph"}});
    }
    // Assigns the m_ fields directly rather than through the Write accessors, so resetting records
    // no writes.
    Q_INVOKABLE void reset()
    {
        m_storagePath = "/data/brakmor";
        m_showWelcomeScreen = true;
        m_closeToTray = false;
        m_qtPath.clear();
        m_language = "en";
        m_fullscreen = m_videoDebug = m_offscreen = false;
        m_videoApp = Pr::VideoApp::OpenGL;
        m_resolutionPreset = Pr::ResolutionPreset::System;
        // An explicit 0x0 size, not QSize(), which is invalid at -1 by -1.
        m_resolution = QSize(0, 0);
        m_monitorMode = Pr::MonitorMode::Single;
        m_stereoMode = Pr::StereoMode::Disabled;
        writes.clear();
        monitorSdkIds.clear();
    }

    // One entry per write in call order, so writing the same property twice lists its name twice.
    QStringList writes;
    QStringList monitorSdkIds;
};

// The session presenter as the options dialog uses it.
class OptionsSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state MEMBER state NOTIFY stateChanged)
    Q_PROPERTY(QStringList calls MEMBER calls)
    Q_PROPERTY(QString cdn MEMBER cdn)
    Q_PROPERTY(int cdnCount MEMBER cdnCount)

public:
    // Only the values the dialog compares against, numbered as in StandInSession.
    enum State {
        Unauthorized = 0,
        AuthorizedOnline = 1,
        AuthorizedOffline = 2,
    };
    Q_ENUM(State)

    Q_INVOKABLE QAbstractItemModel *createCDNsModel() const
    {
        QVector<std::pair<QString, QString>> entries{
            {"eu-central", "Europe (Frankfurt)"}, {"us-east", "US East"}, {"ap-south", "Asia Pacific"}};
        // resize keeps the first cdnCount entries or pads with empty pairs. With cdnCount 1 only
        // eu-central remains; with 4 a fourth row appears with an empty key and label.
        entries.resize(cdnCount);
        return new QtExtras::KeyValueModel<QString, QString>(entries);
    }
    Q_INVOKABLE QString getCDN() const { return cdn; }
    // Only records "setCDN <value>". cdn itself is untouched, so getCDN keeps returning the reset
    // value unless a test assigns cdn.
    Q_INVOKABLE void setCDN(const QString &value) { calls << QStringLiteral("setCDN ") + value; }
    Q_INVOKABLE void updateUserInfo() { calls << QStringLiteral("updateUserInfo"); }
    Q_INVOKABLE void reset()
    {
        state = AuthorizedOnline;
        calls.clear();
        cdn = "eu-central";
        cdnCount = 3;
        // Emitted even when state was already AuthorizedOnline, so bindings on state always see
        // the reset.
        Q_EMIT stateChanged();
    }

    State state = AuthorizedOnline;
    QStringList calls;
    QString cdn;
    int cdnCount = 3;

Q_SIGNALS:
    void stateChanged();
    void updateUserInfoFinished(bool success);
};
