/*
 * Keeps values in a map under normalised keys, where a key followed by a slash names a group, so
 * listing and removal work by prefix. Text goes through the application's JSON writer and reader
 * over in-memory buffers. reopen() chains the two, so the values make the same round trip they
 * would through a file.
 */
#include "ConfigFile.h"

#include <config/JsonFormat.h>

#include <QBuffer>

namespace Fakes {

namespace {

QString normalized(const QString &key)
{
    // "/a//b/" becomes "a/b", because Qt::SkipEmptyParts drops the empty pieces between slashes.
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QString groupPrefix(const QString &group)
{
    const QString name = normalized(group);
    // The trailing slash keeps group "a" from taking key "ab/x". The empty group gets an empty
    // prefix, which every key starts with.
    return name.isEmpty() ? name : name + QLatin1Char('/');
}

} // namespace

void ConfigFile::setValue(const QString &key, QVariant value)
{
    m_values.insert(normalized(key), std::move(value));
}

QVariant ConfigFile::getValue(const QString &key, QVariant defaultValue) const
{
    return m_values.value(normalized(key), defaultValue);
}

QStringList ConfigFile::keys(const QString &group) const
{
    const QString prefix = groupPrefix(group);
    QStringList result;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (it.key().startsWith(prefix))
            result.append(it.key().mid(prefix.size()));
    }
    return result;
}

QStringList ConfigFile::childGroups(const QString &group) const
{
    QStringList result;
    for (const QString &key : keys(group)) {
        const int separator = key.indexOf(QLatin1Char('/'));
        // Under group "a", keys "x" and "c/d" give only "c". The map's order keeps the result
        // sorted, and contains() keeps each name once.
        if (separator > 0 && !result.contains(key.left(separator)))
            result.append(key.left(separator));
    }
    return result;
}

void ConfigFile::remove(const QString &key)
{
    const QString name = normalized(key);
    const QString prefix = groupPrefix(key);
    for (auto it = m_values.begin(); it != m_values.end();) {
        // remove("") has an empty name and an empty prefix, so it clears every value.
        if (it.key() == name || it.key().startsWith(prefix))
            it = m_values.erase(it);
        else
            ++it;
    }
}

bool ConfigFile::contains(const QString &key) const
{
    return m_values.contains(normalized(key));
}

void ConfigFile::reopen()
{
    setJson(toJson());
}

QByteArray ConfigFile::toJson() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Cf::Private::writeSettings(buffer, m_values);
    return buffer.data();
}

void ConfigFile::setJson(const QByteArray &json)
{
    // QBuffer needs a non-const array, hence the copy.
    QByteArray bytes = json;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    m_values.clear();
    Cf::Private::readSettings(buffer, m_values);
}

} // namespace Fakes
