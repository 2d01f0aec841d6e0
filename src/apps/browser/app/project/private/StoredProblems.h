#pragma once

#include <tl/optional.hpp>

#include <QString>

namespace Cf {
class IConfigFile;
}

namespace App::Private {

// The failed steps of a project's last creation or configure, kept in the configuration so that
// the project's mark and its repair outlive a restart, until a configure completes every step.
class StoredProblems
{
public:
    struct Problems
    {
        int count = 0;
        bool atCreation = false;
    };

    explicit StoredProblems(Cf::IConfigFile &config);

    void keep(const QString &projectId, Problems problems);
    void forget(const QString &projectId);
    tl::optional<Problems> find(const QString &projectId) const;

private:
    Cf::IConfigFile &m_config;
};

} // namespace App::Private
