#include "ConfigFile.h"

#include "JsonFormat.h"
#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cf {

namespace {

QString brokenFileName(const QString &path)
{
    const QString base = QStringLiteral("%1.broken-%2")
                             .arg(path, QDateTime::currentDateTime().toString(
                                            QStringLiteral("yyyyMMdd-hhmmss")));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1-%2").arg(base).arg(n);
    return name;
}

// A file that does not parse may be the user's only copy of their settings: it is renamed rather
// than replaced. False when such a file is in the way and stays there.
bool setBrokenFileAside(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(log_cat).noquote()
            << "Configuration" << path << "cannot be read, so it is not replaced:" << file.errorString();
        return false;
    }
    if (!Private::isBrokenConfiguration(file.readAll()))
        return true;
    file.close();
    const QString aside = brokenFileName(path);
    if (!QFile::rename(path, aside)) {
        qCWarning(log_cat).noquote() << "Configuration" << path
                                     << "does not parse and cannot be moved aside, so it is not replaced";
        return false;
    }
    qCWarning(log_cat).noquote() << "Configuration" << path << "does not parse; kept as" << aside;
    return true;
}

bool writeKeepingBrokenFile(QIODevice &device, const QMap<QString, QVariant> &map)
{
    // The store writes through a save file, whose name is that of the file it is about to replace.
    if (const auto *file = qobject_cast<const QSaveFile *>(&device)) {
        if (!setBrokenFileAside(file->fileName()))
            return false;
    }
    return Private::writeSettings(device, map);
}

QSettings::Format jsonFormat()
{
    // Qt keeps only a few custom formats per process: register this one once.
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("json"), Private::readSettings, writeKeepingBrokenFile, Qt::CaseSensitive);
    return format;
}

// The file holds the sign-in state: only its owner may enter its folder or read it. Creating the
// file here, empty, makes the store keep these permissions whenever it replaces the file.
void restrictAccess(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qCWarning(log_cat).noquote() << "Cannot make the configuration folder private:" << folder;
    }
    // The program's own file: a link at its name, or a pipe, is replaced by it, never written
    // through (the store's save would write where a link leads) nor waited on.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const int error = fd < 0 || ::fchmod(fd, 0600) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (error != 0)
        qCWarning(log_cat).noquote() << "Cannot make the configuration file private:" << path
                                     << QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

ConfigFile::ConfigFile()
{
    QSettings::setDefaultFormat(jsonFormat());
    m_store = std::make_unique<QSettings>();
    restrictAccess(m_store->fileName());
    qCInfo(log_cat).noquote() << "File path:" << m_store->fileName();
}

ConfigFile::~ConfigFile()
{
    m_store->sync();
    if (m_store->status() == QSettings::AccessError)
        qCWarning(log_cat).noquote() << "Configuration could not be saved to" << m_store->fileName();
}

void ConfigFile::setValue(const QString &key, QVariant value)
{
    m_store->setValue(key, value);
}

QVariant ConfigFile::getValue(const QString &key, QVariant defaultValue) const
{
    return m_store->value(key, defaultValue);
}

QStringList ConfigFile::keys(const QString &group) const
{
    m_store->beginGroup(group);
    QStringList result = m_store->allKeys();
    m_store->endGroup();
    return result;
}

QStringList ConfigFile::childGroups(const QString &group) const
{
    m_store->beginGroup(group);
    QStringList result = m_store->childGroups();
    m_store->endGroup();
    return result;
}

void ConfigFile::remove(const QString &key)
{
    m_store->remove(key);
}

void ConfigFile::sync()
{
    m_store->sync();
}

bool ConfigFile::contains(const QString &key) const
{
    return m_store->contains(key);
}

} // namespace Cf
