#pragma once

#include "IConfigFile.h"

#include <memory>

class QSettings;

namespace Cf {

// The per-user configuration file browser.json in the "brakmor" configuration folder, kept by
// Qt's settings store in the JSON format of JsonFormat.h. Changes are written at the next turn of
// the event loop and at destruction, each time by replacing the whole file.
//
// Create it after the application and organisation names are set. It makes its format Qt's
// default settings format for the whole process.
class ConfigFile final : public IConfigFile
{
public:
    ConfigFile();
    ~ConfigFile() override;

    void setValue(const QString &key, QVariant value) override;
    QVariant getValue(const QString &key, QVariant defaultValue = QVariant()) const override;
    QStringList keys(const QString &group) const override;
    QStringList childGroups(const QString &group) const override;
    void remove(const QString &key) override;
    bool contains(const QString &key) const override;
    void sync() override;

private:
    std::unique_ptr<QSettings> m_store;
};

} // namespace Cf
