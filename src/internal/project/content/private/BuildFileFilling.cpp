#include "BuildFileFilling.h"

#include <project/processing/DestinationGuard.h>

#include <fs/Utils.h>

namespace Pr::Private {

FillingStep::FillingStep(std::function<bool()> fill)
    : m_fill(std::move(fill))
{
}

void FillingStep::run()
{
    m_failed = !m_fill();
}

bool FillingStep::hasFailed() const
{
    return m_failed;
}

tl::optional<QString> placeFileToFill(const QString &root, const QString &relative)
{
    return placeInsideRoot(root, relative, Fs::LastLink::Followed, "Filling a build file");
}

bool fillFile(const QString &root, const QString &relative, const Replacements &pairs)
{
    const tl::optional<QString> path = placeFileToFill(root, relative);
    if (!path)
        return false;
    replaceInFile(*path, pairs);
    return true;
}

QString besideFile(const QString &relative, const QString &name)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : Fs::join(relative.left(slash), name);
}

} // namespace Pr::Private
