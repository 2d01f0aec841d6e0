#pragma once

#include <QObject>
#include <QString>

namespace App {

// Every address of the maker's developer portal that the pages link to, in one table. Offered to
// QML as the singleton "Links".
class Links : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString troubleshooting MEMBER troubleshooting CONSTANT)
    Q_PROPERTY(QString help MEMBER help CONSTANT)
    Q_PROPERTY(QString account MEMBER account CONSTANT)
    Q_PROPERTY(QString terms MEMBER terms CONSTANT)
    Q_PROPERTY(QString privacy MEMBER privacy CONSTANT)
    Q_PROPERTY(QString onlineDocs MEMBER onlineDocs CONSTANT)
    Q_PROPERTY(QString forum MEMBER forum CONSTANT)
    Q_PROPERTY(QString discord MEMBER discord CONSTANT)
    Q_PROPERTY(QString privateSupport MEMBER privateSupport CONSTANT)
    Q_PROPERTY(QString assetStore MEMBER assetStore CONSTANT)
    Q_PROPERTY(QString addonStore MEMBER addonStore CONSTANT)
    Q_PROPERTY(QString olderProjects MEMBER olderProjects CONSTANT)
    Q_PROPERTY(QString aiToolkit MEMBER aiToolkit CONSTANT)
    Q_PROPERTY(QString migrationIssues MEMBER migrationIssues CONSTANT)
    Q_PROPERTY(QString migrationPatch MEMBER migrationPatch CONSTANT)

public:
    using QObject::QObject;

    static inline const QString TROUBLESHOOTING =
        QStringLiteral("https://developer.brakmor.example/docs/troubleshooting/sign-in/");
    static inline const QString HELP = QStringLiteral("https://developer.brakmor.example/support/");
    static inline const QString ACCOUNT = QStringLiteral("https://developer.brakmor.example/account/");
    static inline const QString TERMS = QStringLiteral("https://developer.brakmor.example/legal/terms/");
    static inline const QString PRIVACY = QStringLiteral("https://developer.brakmor.example/legal/privacy/");
    static inline const QString ONLINE_DOCS = QStringLiteral("https://developer.brakmor.example/docs/");
    static inline const QString FORUM = QStringLiteral("https://developer.brakmor.example/forum/");
    static inline const QString DISCORD = QStringLiteral("https://discord.gg/brakmor-example");
    static inline const QString PRIVATE_SUPPORT =
        QStringLiteral("https://developer.brakmor.example/support/private/");
    static inline const QString ASSET_STORE = QStringLiteral("https://store.brakmor.example/assets/");
    static inline const QString ADDON_STORE = QStringLiteral("https://store.brakmor.example/add-ons/");
    // How to open a project of an SDK that this build no longer supports.
    static inline const QString OLDER_PROJECTS =
        QStringLiteral("https://developer.brakmor.example/docs/projects/older-versions/");
    // The project forms: coding with AI, and the upgrade of a project to a newer SDK.
    static inline const QString AI_TOOLKIT = QStringLiteral("https://developer.brakmor.example/docs/coding-with-ai/");
    static inline const QString MIGRATION_ISSUES =
        QStringLiteral("https://developer.brakmor.example/docs/projects/migration-issues/");
    static inline const QString MIGRATION_PATCH =
        QStringLiteral("https://developer.brakmor.example/docs/projects/migration-patch/");
    // Custom run settings of projects: what the run and editor option dialogs change.
    static inline const QString RUN_OPTIONS_DOCS =
        QStringLiteral("https://developer.brakmor.example/docs/projects/run-options/");
    // Opened for a new SDK whose announcement names no page of its own.
    static inline const QString SDK_RELEASE_NOTES =
        QStringLiteral("https://developer.brakmor.example/docs/release-notes/");

private:
    const QString troubleshooting = TROUBLESHOOTING;
    const QString help = HELP;
    const QString account = ACCOUNT;
    const QString terms = TERMS;
    const QString privacy = PRIVACY;
    const QString onlineDocs = ONLINE_DOCS;
    const QString forum = FORUM;
    const QString discord = DISCORD;
    const QString privateSupport = PRIVATE_SUPPORT;
    const QString assetStore = ASSET_STORE;
    const QString addonStore = ADDON_STORE;
    const QString olderProjects = OLDER_PROJECTS;
    const QString aiToolkit = AI_TOOLKIT;
    const QString migrationIssues = MIGRATION_ISSUES;
    const QString migrationPatch = MIGRATION_PATCH;
};

} // namespace App
