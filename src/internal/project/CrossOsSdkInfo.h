#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace Pr {

// The SDK that a cross-OS upgrade of a project would build from on this system, as the cross-OS
// dialogs show it. The empty value means that no such SDK was found.
struct CrossOsSdkInfo
{
    Q_GADGET
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(bool installed MEMBER installed)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(quint64 size MEMBER size)

public:
    bool found = false;
    bool installed = false;
    QString name;
    QString version;
    // The download size of an SDK that is not installed yet; 0 for an installed one.
    quint64 size = 0;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::CrossOsSdkInfo)
