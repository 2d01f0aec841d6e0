/*
 * StandInApplication logs close requests, quit wishes, visibility changes and language switches.
 * StandInSession counts logouts, and StandInSdk serves an empty package model plus a default SDK
 * that tests choose. Each recording call emits a notify signal (recorded or stateChanged), so QML
 * bindings on the logged properties update at once. A language switch also sets the
 * application-wide layout direction and can make one QML engine retranslate, so its effect reaches
 * past the object itself.
 */
#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QStandardItemModel>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Stand-ins of the application object and the session and SDK page presenters, with the enumerations the
// window names, recording what the window asks of them.

class StandInApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool trayAvailable MEMBER trayAvailable_ NOTIFY recorded)
    Q_PROPERTY(QString browserVersion READ browserVersion CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(bool devtoolsEnabled READ devtoolsEnabled CONSTANT)
    Q_PROPERTY(int closeRequests MEMBER closeRequests_ NOTIFY recorded)
    Q_PROPERTY(QVariantList wantQuitCalls MEMBER wantQuitCalls_ NOTIFY recorded)
    Q_PROPERTY(QVariantList visibilities MEMBER visibilities_ NOTIFY recorded)
    Q_PROPERTY(QString language MEMBER language_ NOTIFY recorded)

public:
    enum State {
        NotReadyState = 0,
        SignUpState = 1,
        AuthRequiredState = 2,
        InitializingState = 3,
        ReadyState = 4,
        ErrorState = 5,
    };
    Q_ENUM(State)

    State state() const { return state_; }
    void setState(State state)
    {
        // Returns early on an equal state, so stateChanged fires only on a real change. reset
        // relies on this and emits nothing when the state is already NotReadyState.
        if (state == state_)
            return;
        state_ = state;
        Q_EMIT stateChanged();
    }
    QString browserVersion() const { return QStringLiteral("2.1.5"); }
    QString buildNumber() const { return QStringLiteral("12848"); }
    bool devtoolsEnabled() const { return false; }

    Q_INVOKABLE void closeApplication()
    {
        ++closeRequests_;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void setWantQuit(bool want_quit)
    {
        wantQuitCalls_ << want_quit;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void onVisibilityChanged(int visibility)
    {
        visibilities_ << visibility;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void switchToLanguage(const QString &code)
    {
        // As the program's switch does, after it has installed the new translation.
        if (retranslated_)
            QMetaObject::invokeMethod(retranslated_, "retranslate");
        // Only "ar" gives right-to-left; every other code, unknown ones included, gives
        // left-to-right.
        QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft
                                                                         : Qt::LeftToRight);
        language_ = code;
        // Emitted on every call, even when the code equals the current language.
        Q_EMIT appLanguageChanged();
        Q_EMIT recorded();
    }
    // The QML engine whose bindings a language switch evaluates again; none unless a test asks.
    void retranslateOnSwitch(QObject *engine) { retranslated_ = engine; }
    // Puts the stand-in back as a test expects to find it.
    Q_INVOKABLE void reset()
    {
        // Goes through setState and switchToLanguage, not the fields, so their signals and the
        // layout direction follow as well. With an engine set, this also triggers a retranslate.
        setState(NotReadyState);
        trayAvailable_ = true;
        closeRequests_ = 0;
        wantQuitCalls_.clear();
        visibilities_.clear();
        switchToLanguage(QStringLiteral("en"));
        // Emitted once more so bindings on the directly cleared fields update.
        Q_EMIT recorded();
    }

Q_SIGNALS:
    void show();
    void minimize();
    void stateChanged();
    void appLanguageChanged();
    void closeBlocked();
    void recorded();

private:
    // Not owned, and null until retranslateOnSwitch is called.
    QObject *retranslated_ = nullptr;
    State state_ = NotReadyState;
    bool trayAvailable_ = true;
    int closeRequests_ = 0;
    QVariantList wantQuitCalls_;
    QVariantList visibilities_;
    // The language of the last switch.
    QString language_;
};

class StandInSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state MEMBER state_ NOTIFY stateChanged)
    Q_PROPERTY(QVariant user MEMBER user_ NOTIFY stateChanged)
    Q_PROPERTY(int logoutCalls MEMBER logoutCalls_ NOTIFY stateChanged)

public:
    enum State {
        Unauthorized = 0,
        AuthorizedOnline = 1,
        AuthorizedOffline = 2,
    };
    Q_ENUM(State)

    Q_INVOKABLE void logout(bool /*force*/ = false)
    {
        ++logoutCalls_;
        Q_EMIT stateChanged();
    }

Q_SIGNALS:
    void stateChanged();

private:
    State state_ = Unauthorized;
    QVariant user_;
    int logoutCalls_ = 0;
};

// The SDK page with no SDK, no catalogue and nothing to announce; its default SDK is set by the
// tests.
class StandInSdk : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)
    Q_PROPERTY(QString newSdkVersion READ newSdkVersion NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkHotfix READ newSdkHotfix NOTIFY newSdkChanged)
    Q_PROPERTY(bool newSdkAnnouncementPending READ newSdkAnnouncementPending NOTIFY newSdkChanged)
    Q_PROPERTY(QVariant defaultSdk READ defaultSdk NOTIFY defaultSdkChanged)
    // AssetView: Addon 0, Asset 1, NotSupported 2. NavigationView: None 0,
    // DemosNestedInSamples 1, DemosSeparatedFromSamples 2.
    Q_PROPERTY(int assetView MEMBER assetView_ NOTIFY assetViewChanged)
    Q_PROPERTY(int navigationView MEMBER navigationView_ NOTIFY navigationViewChanged)

public:
    // Nothing in this class adds rows, so the model stays empty.
    QAbstractItemModel *packageModel() { return &packageModel_; }
    Q_INVOKABLE QString getDefaultInstallFolder() const { return QStringLiteral("/data/sdks"); }
    // The three announcement getters are fixed at empty or false and never emit newSdkChanged.
    QString newSdkVersion() const { return {}; }
    bool newSdkHotfix() const { return false; }
    bool newSdkAnnouncementPending() const { return false; }
    QVariant defaultSdk() const { return defaultSdk_; }

    Q_INVOKABLE void setDefaultSdk(const QByteArray &id)
    {
        const QVariantMap sdk{{"id", QString::fromLatin1(id)}, {"name", QStringLiteral("Tessel")},
                              {"version", QStringLiteral("2.19.0")}};
        // An empty id clears defaultSdk to an invalid QVariant. Any other id gives a map with that
        // id, the name Tessel and the version 2.19.0.
        defaultSdk_ = id.isEmpty() ? QVariant() : QVariant(sdk);
        // Carries the id exactly as given, empty included.
        Q_EMIT defaultSdkChanged(id);
    }
    // Returns the name unchanged.
    Q_INVOKABLE QString toShortName(const QString &name) const { return name; }

Q_SIGNALS:
    void newSdkChanged();
    void showAddSdkPopup(QVariant sdk);
    void defaultSdkChanged(QByteArray id);
    void assetViewChanged();
    void navigationViewChanged();

private:
    QStandardItemModel packageModel_;
    QVariant defaultSdk_;
    // Defaults to 2 for assetView and 0 for navigationView, per the meanings noted at the
    // properties.
    int assetView_ = 2;
    int navigationView_ = 0;
};
