#pragma once

#include <QString>

namespace Utils {

// Messages for the user at four levels, shown by QML as a popup.
class INotifyService
{
public:
    virtual ~INotifyService() = default;

    virtual void info(const QString &title, const QString &text) = 0;
    virtual void success(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
    virtual void error(const QString &title, const QString &text) = 0;
};

} // namespace Utils
