/*
 * Stands in for the notification service by appending each call's level, title and text to the
 * public messages vector, in call order, so a test can read them back.
 */
#pragma once

#include <utils/notify/INotifyService.h>

#include <QString>
#include <QVector>

namespace Fakes {

// Records every message instead of showing it.
class NotifyService final : public Utils::INotifyService
{
public:
    struct Message
    {
        QString level; // "info", "success", "warning" or "error"
        QString title;
        QString text;
    };

    void info(const QString &title, const QString &text) override { messages.append({"info", title, text}); }
    void success(const QString &title, const QString &text) override
    {
        messages.append({"success", title, text});
    }
    void warning(const QString &title, const QString &text) override
    {
        messages.append({"warning", title, text});
    }
    void error(const QString &title, const QString &text) override { messages.append({"error", title, text}); }

    // Public, so a test can also inspect or clear it directly; the class itself never empties it.
    QVector<Message> messages;
};

} // namespace Fakes
