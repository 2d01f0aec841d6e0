/*
 * Holds what the local service reads from its data folder: every JSON document keyed by base name,
 * paths resolved only inside that folder, per-path replacement counts and auth-id sessions. load
 * fills the folder path, documents and preset sessions; the documents and folder path are written
 * only there and read without a lock afterwards. Sessions and replacement counts change while
 * requests are served, so each has its own mutex.
 */
#include "DataStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QUuid>

namespace LocalService {

namespace {

// Sessions that the data folder issues in advance, so that a test can be signed in from the
// start: "sessions" of accounts.json maps auth ids to logins.
QHash<QByteArray, QString> presetSessions(const QJsonDocument &accounts)
{
    // Keys become UTF-8 bytes to match the Auth-Id header; a missing "sessions" object or a
    // missing accounts document gives an empty map, and a non-string login becomes empty, which
    // loginOf callers treat as unknown.
    QHash<QByteArray, QString> sessions;
    const QJsonObject preset = accounts.object().value(QLatin1String("sessions")).toObject();
    for (auto it = preset.begin(); it != preset.end(); ++it)
        sessions.insert(it.key().toUtf8(), it.value().toString());
    return sessions;
}

} // namespace

bool DataStore::load(const QString &dir, QString *error)
{
    const QDir folder(dir);
    // error must not be null on any failing path.
    if (!folder.exists()) {
        *error = QStringLiteral("No data folder %1").arg(dir);
        return false;
    }
    QHash<QString, QJsonDocument> documents;
    // Only files directly in the folder are read; subfolders are not searched.
    for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read %1: %2").arg(info.filePath(), file.errorString());
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            *error = QStringLiteral("Cannot parse %1: %2").arg(info.filePath(), parseError.errorString());
            return false;
        }
        // completeBaseName drops only the last suffix: "accounts.json" becomes "accounts", and
        // "a.b.json" becomes "a.b".
        documents.insert(info.completeBaseName(), document);
    }
    // Assigned only after every file has parsed, so a failed load leaves the earlier state as it
    // was.
    m_dir = folder.absolutePath();
    m_documents = documents;
    std::lock_guard lock(m_sessionsMutex);
    // A reload discards every session issued since the last load and keeps only the preset ones.
    m_sessions = presetSessions(m_documents.value(QStringLiteral("accounts")));
    return true;
}

QString DataStore::dir() const
{
    return m_dir;
}

QJsonDocument DataStore::document(const QString &name) const
{
    return m_documents.value(name);
}

QString DataStore::filePath(const QString &relativePath) const
{
    // cleanPath folds ".." away before the check: with m_dir "/d", "x/../y" gives "/d/y", "../x"
    // gives "/x" and is refused, and the trailing '/' in the test also refuses "/d2/x" and the
    // folder itself.
    const QString path = QDir::cleanPath(QDir(m_dir).filePath(relativePath));
    return path.startsWith(m_dir + QLatin1Char('/')) ? path : QString();
}

void DataStore::replace(const QString &path)
{
    std::lock_guard lock(m_replacementsMutex);
    // operator[] inserts 0 first, so the first call stores 1.
    ++m_replacements[path];
}

int DataStore::replacements(const QString &path) const
{
    std::lock_guard lock(m_replacementsMutex);
    // A path that was never replaced gives 0.
    return m_replacements.value(path);
}

QByteArray DataStore::openSession(const QString &login)
{
    // A random UUID in its 36-character form without braces, created outside the lock.
    const QByteArray authId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    std::lock_guard lock(m_sessionsMutex);
    m_sessions.insert(authId, login);
    return authId;
}

QString DataStore::loginOf(const QByteArray &authId) const
{
    std::lock_guard lock(m_sessionsMutex);
    return m_sessions.value(authId);
}

} // namespace LocalService
