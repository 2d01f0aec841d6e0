#pragma once

// The filling of build files as steps of a project task. Build files lie in the user's project:
// a filling rewrites a file only where it stays in the project, links inside followed, and a
// rewrite refused for a link leading out makes its step a failed one.

#include <project/processing/FileOperations.h>
#include <project/processing/Task.h>

#include <tl/optional.hpp>

#include <QString>

#include <functional>

namespace Pr::Private {

// A queued step that fails when its action says it did not do its work.
class FillingStep : public Task
{
public:
    explicit FillingStep(std::function<bool()> fill);

    void run() override;
    bool hasFailed() const override;

private:
    std::function<bool()> m_fill;
    bool m_failed = false;
};

// The absolute path of the file below the root, with every link on the way followed while it
// stays in the project; none, with a warning naming the file, when one leads out.
tl::optional<QString> placeFileToFill(const QString &root, const QString &relative);
// Replaces in the file placed so: false when it was refused. A missing or unwritable file is
// logged and left, as the template files an SDK lacks.
bool fillFile(const QString &root, const QString &relative, const Replacements &pairs);
// The file of that name in the folder of another, both relative to the root.
QString besideFile(const QString &relative, const QString &name);

} // namespace Pr::Private
