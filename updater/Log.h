#pragma once

#include "Args.h"

#include <QFile>
#include <QTextStream>

#include <memory>

namespace Updater {

// The log: every message of the process, one line each, once `init` has opened it.
struct Globals
{
    std::unique_ptr<QFile> logFile;
    // Declared after the file, so that it is destroyed first and its text reaches the file.
    QTextStream logStream;
};

extern Globals g;

// Opens "browser_update_<time>.txt" in the log folder, appending when a log of that name exists,
// routes every message into it and writes the opening lines. False when it cannot be opened.
bool init(const Args &args);

// Writes "[<time>] <message>" and flushes, so that a killed run leaves its whole log.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace Updater
