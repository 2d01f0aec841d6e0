#pragma once

#include <package/Task.h>

namespace Pk::Private {

// Does no work: the SDK service keeps it queued while the SDK that replaces another is being
// installed, and reports the upgrade when that install ends. Its id is the replaced SDK's.
class UpgradeTask : public Task
{
    Q_OBJECT
public:
    UpgradeTask(QByteArray id, QByteArray targetId, QObject *parent = nullptr);

    Type type() const override { return Type::Upgrade; }
    // The id of the SDK whose install completes the upgrade.
    const QByteArray &targetId() const { return m_targetId; }

private:
    const QByteArray m_targetId;
};

} // namespace Pk::Private
