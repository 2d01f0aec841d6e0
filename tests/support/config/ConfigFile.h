#pragma once

#include <config/IConfigFile.h>

#include <QByteArray>
#include <QMap>

namespace Fakes {

// An in-memory configuration with the key rules of Cf::ConfigFile: slashes of a key are
// normalised, a key holds a value or a group, removal takes the whole group along. reopen()
// passes the values through the file format and back, as a restart of the application does
// (numbers come back as doubles, lists as JSON arrays, a value that is also a group is lost).
class ConfigFile final : public Cf::IConfigFile
{
public:
    ConfigFile() = default;

    void setValue(const QString &key, QVariant value) override;
    QVariant getValue(const QString &key, QVariant defaultValue = QVariant()) const override;
    QStringList keys(const QString &group) const override;
    QStringList childGroups(const QString &group) const override;
    void remove(const QString &key) override;
    bool contains(const QString &key) const override;

    void reopen();
    // The text of the file that would be written now.
    QByteArray toJson() const;
    // Replaces every value by what a file with this text reads as.
    void setJson(const QByteArray &json);

private:
    QMap<QString, QVariant> m_values;
};

} // namespace Fakes
