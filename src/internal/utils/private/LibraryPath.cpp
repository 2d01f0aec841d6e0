#include "LibraryPath.h"

namespace Utils::Host::Private {
namespace {

const QString variable = QStringLiteral("LD_LIBRARY_PATH");
const QChar separator = QLatin1Char(':');

} // namespace

void setLibraryPath(QProcessEnvironment &env, const QStringList &dirs)
{
    QStringList kept = dirs;
    kept.removeAll(QString());
    if (kept.isEmpty())
        env.remove(variable);
    else
        env.insert(variable, kept.join(separator));
}

QStringList libraryPath(const QProcessEnvironment &env)
{
    return env.value(variable).split(separator);
}

} // namespace Utils::Host::Private
