#include "BuilderCalls.h"

namespace BuilderCalls {
namespace {

struct Folders
{
    QString sdk;
    QString demo;
    QString root;
};

QString shortened(const QString &path, const Folders &folders)
{
    const QPair<QString, const char *> names[] = {
        {folders.sdk, "SDK"}, {folders.demo, "DEMO"}, {folders.root, "PROJECT"}};
    for (const auto &[folder, name] : names) {
        if (!folder.isEmpty() && (path == folder || path.startsWith(folder + '/')))
            return QLatin1String(name) + path.mid(folder.size());
    }
    return path;
}

} // namespace

QStringList lines(const Fakes::RecordingBuilder &builder, const QString &sdkPath,
                  const QString &demoPath)
{
    const Folders folders{sdkPath, demoPath, builder.rootPath()};
    QStringList lines;
    for (const Fakes::RecordingBuilder::Call &call : builder.calls()) {
        QString line = call.operation;
        if (!call.source.isEmpty())
            line += ' ' + shortened(call.source, folders) + QStringLiteral(" -> ") + call.destination;
        else if (!call.destination.isEmpty())
            line += ' ' + call.destination;
        if (!call.tag.isEmpty())
            line += QStringLiteral(" [") + call.tag + ']';
        if (!call.program.isEmpty())
            line += QStringLiteral(" with ") + shortened(call.program, folders);
        if (call.contentOnly)
            line += QStringLiteral(" content");
        if (!call.cachePath.isEmpty())
            line += QStringLiteral(" cache=") + shortened(call.cachePath, folders);
        lines << line;
    }
    return lines;
}

QStringList binCopies(const QString &operation, const QString &from, const QStringList &files)
{
    QStringList lines;
    for (const QString &file : files)
        lines << QStringLiteral("%1 %2/%3 -> bin/%3 [binaries]").arg(operation, from, file);
    return lines;
}

} // namespace BuilderCalls
