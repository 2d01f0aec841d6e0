#include "RunJournal.h"

#include <project/FileList.h>
#include <project/Logging.h>

#include <fs/RegularFile.h>
#include <fs/Utils.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Pr::Private {

const char RUN_JOURNAL[] = ".quillory-written";

namespace {

// A journal names at most every file of a large project a few times over.
constexpr qint64 MAX_JOURNAL_SIZE = 64 * 1024 * 1024;

} // namespace

RunJournal::RunJournal(QString root)
    : m_path(Fs::join(root, QLatin1String(RUN_JOURNAL)))
{
}

QStringList RunJournal::takeOver()
{
    const tl::expected<QByteArray, Fs::Error> content = Fs::readRegularFile(m_path, MAX_JOURNAL_SIZE);
    if (!content)
        return {};
    QStringList paths;
    for (const QByteArray &line : content->split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && FileList::isInsideProject(path))
            paths.append(path);
    }
    return paths;
}

void RunJournal::note(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QByteArray lines;
    for (const QString &path : paths)
        lines += path.toUtf8() + '\n';
    // Appended without following a link, so that nothing outside the project is written.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, lines.constData(), size_t(lines.size())) == lines.size();
    if (fd >= 0)
        ::close(fd);
    if (!written && !m_warned) {
        m_warned = true;
        qCWarning(log_cat).noquote() << QStringLiteral("The record of the files written cannot be kept (%1)").arg(m_path);
    }
}

void RunJournal::close()
{
    QFile::remove(m_path);
}

} // namespace Pr::Private
