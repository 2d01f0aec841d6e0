/*
 * Captures, while one object lives, the quoted expression of each debug message that starts with
 * SOFT ASSERT and a quoted text, and hands every other message to the handler installed before it.
 * The list and the previous handler are function-local statics shared by all instances, so two
 * logs should not overlap in time. The constructor empties the list left by any earlier log.
 */
#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Collects the expressions of the soft assertions that fail while it lives.
class SoftAssertLog
{
public:
    SoftAssertLog()
    {
        expressions().clear();
        previous() = qInstallMessageHandler(&SoftAssertLog::handle);
    }
    ~SoftAssertLog() { qInstallMessageHandler(previous()); }

    SoftAssertLog(const SoftAssertLog &) = delete;
    SoftAssertLog &operator=(const SoftAssertLog &) = delete;

    QStringList failed() const { return expressions(); }

private:
    static QStringList &expressions()
    {
        static QStringList list;
        return list;
    }

    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static const QRegularExpression pattern(QStringLiteral("^SOFT ASSERT: \"(.*)\" in file "));
        const QRegularExpressionMatch match = pattern.match(message);
        if (type == QtDebugMsg && match.hasMatch())
            expressions() << match.captured(1);
        else if (previous())
            previous()(type, context, message);
    }
};
