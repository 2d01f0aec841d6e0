/*
 * Builds a temporary folder with shell scripts for lspci and uname in bin, and a shellonly folder
 * that holds only a link to the system shell. The constructor puts bin ahead of the saved PATH,
 * and the destructor puts the old PATH back. The lspci script reads files beside it on every run,
 * so setListing, setDetail and setHanging only write or remove those files and take effect on the
 * next start. Every start appends its argument count and arguments to calls, which lspciCalls
 * splits into lines.
 */
#include "SystemPrograms.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Fakes {

namespace {

// Sets owner-only read, write and execute, so the script can be started by its path; returns false
// when any step fails.
bool writeProgram(const QString &path, const QByteArray &script)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(script) == script.size()
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool writeData(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

SystemPrograms::SystemPrograms()
    : m_oldPath(qgetenv("PATH"))
{
    // When the folder or either subfolder cannot be made, PATH is left alone and m_valid stays
    // false.
    if (!m_dir.isValid() || !QDir().mkpath(path("bin")) || !QDir().mkpath(path("shellonly")))
        return;
    // %1 is the temporary folder. The detail file is picked by the third argument, so "lspci -v -s
    // 00:02.0" prints detail-00:02.0.
    const QString lspci = QStringLiteral("#!/bin/sh\n"
                                         "printf '%s:%s\\n' \"$#\" \"$*\" >> '%1/calls'\n"
                                         "if [ $# -eq 0 ]; then\n"
                                         "  cat '%1/listing' 2>/dev/null\n"
                                         "  if [ -e '%1/hang' ]; then exec sleep 60; fi\n"
                                         "else\n"
                                         "  cat \"%1/detail-$3\" 2>/dev/null\n"
                                         "fi\n")
                              .arg(m_dir.path());
    m_valid = writeProgram(path("bin/lspci"), lspci.toUtf8())
              && writeProgram(path("bin/uname"), "#!/bin/sh\nprintf ' 6.1.0-test \\n'\n")
              && QFile::link(QStandardPaths::findExecutable(QStringLiteral("sh")), path("shellonly/sh"));
    // PATH is changed even when a script could not be written; isValid is what reports that.
    qputenv("PATH", path("bin").toLocal8Bit() + ':' + m_oldPath);
}

SystemPrograms::~SystemPrograms()
{
    qputenv("PATH", m_oldPath);
}

bool SystemPrograms::isValid() const
{
    return m_valid;
}

void SystemPrograms::setListing(const QByteArray &listing)
{
    writeData(path("listing"), listing);
}

void SystemPrograms::setDetail(const QString &slot, const QByteArray &detail)
{
    writeData(path("detail-" + slot), detail);
}

void SystemPrograms::setHanging(bool hanging)
{
    if (hanging)
        writeData(path("hang"), {});
    else
        QFile::remove(path("hang"));
}

QStringList SystemPrograms::lspciCalls() const
{
    QFile file(path("calls"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SystemPrograms::clear()
{
    // Detail files are kept; only the call log, the listing and the hang marker are removed.
    for (const char *name : {"calls", "listing", "hang"})
        QFile::remove(path(QLatin1String(name)));
}

QString SystemPrograms::shellOnlyPath() const
{
    return path("shellonly");
}

QString SystemPrograms::path(const QString &name) const
{
    return m_dir.filePath(name);
}

} // namespace Fakes
