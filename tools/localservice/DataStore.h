#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QString>

#include <mutex>

namespace LocalService {

// What the service serves: the JSON files of its data folder, read once at start (accounts,
// catalogues), the files below it (package archives) with the replacements its switches made,
// and the sessions it has issued.
class DataStore
{
public:
    // Reads every "*.json" file of `dir`; false, with the reason in `error`, when the folder or
    // one of its JSON files cannot be read.
    bool load(const QString &dir, QString *error);

    QString dir() const;
    // The document of "<name>.json"; an empty document when there is no such file.
    QJsonDocument document(const QString &name) const;
    // The file below the data folder; empty when `relativePath` would lead out of it.
    QString filePath(const QString &relativePath) const;

    // Replaces the file at `path` as a new publication under its name would, without touching the
    // data folder: from now on it is served with other bytes and other validators.
    void replace(const QString &path);
    // How many times the file at `path` was replaced since the service started.
    int replacements(const QString &path) const;

    // A new auth id for the account `login`.
    QByteArray openSession(const QString &login);
    // The account of an auth id; empty when the service never issued it.
    QString loginOf(const QByteArray &authId) const;

private:
    QString m_dir;
    QHash<QString, QJsonDocument> m_documents;

    mutable std::mutex m_sessionsMutex;
    QHash<QByteArray, QString> m_sessions;

    mutable std::mutex m_replacementsMutex;
    QHash<QString, int> m_replacements;
};

} // namespace LocalService
