/*
 * Writes and reads LD_LIBRARY_PATH in a process environment as a colon-joined list of folders,
 * with empty entries dropped on write.
 */
#include "LibraryPath.h"

namespace Utils::Host::Private {
namespace {

const QString LIBRARY_PATH_VARIABLE = QStringLiteral("LD_LIBRARY_PATH");
const QChar PATH_SEPARATOR = QLatin1Char(':');

} // namespace

void setLibraryPath(QProcessEnvironment &env, const QStringList &dirs)
{
    QStringList kept = dirs;
    kept.removeAll(QString());
    if (kept.isEmpty())
        env.remove(LIBRARY_PATH_VARIABLE);
    else
        env.insert(LIBRARY_PATH_VARIABLE, kept.join(PATH_SEPARATOR));
}

QStringList libraryPath(const QProcessEnvironment &env)
{
    // An unset or empty variable yields a list holding one empty string, not an empty list.
    return env.value(LIBRARY_PATH_VARIABLE).split(PATH_SEPARATOR);
}

} // namespace Utils::Host::Private
