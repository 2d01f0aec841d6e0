#include "ThreadCount.h"

#include <QDir>
#include <QFile>

namespace Fakes {

int threadsNamed(const QByteArray &name)
{
    const QByteArray kept = name.left(15);
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(kept))
            ++count;
    }
    return count;
}

} // namespace Fakes
