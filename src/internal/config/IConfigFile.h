#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace Cf {

// The application's persistent key/value settings. Keys are "/"-separated paths; a key holds either
// a value or a group of further keys. Used on the GUI thread only.
class IConfigFile
{
public:
    virtual ~IConfigFile() = default;

    virtual void setValue(const QString &key, QVariant value) = 0;
    // The value under the key, or the default when the key holds no value (a group alone does not).
    virtual QVariant getValue(const QString &key, QVariant defaultValue = QVariant()) const = 0;
    // Every key holding a value below the group, at any depth, relative to it ("" lists all keys).
    virtual QStringList keys(const QString &group) const = 0;
    // The names of the groups directly below the group.
    virtual QStringList childGroups(const QString &group) const = 0;
    // Removes the key and everything below it; the empty key removes everything.
    virtual void remove(const QString &key) = 0;
    virtual bool contains(const QString &key) const = 0;
    // Writes the changes made so far to storage now rather than on a later turn of the event
    // loop, for what must survive the process being killed.
    virtual void sync() {}
};

} // namespace Cf
