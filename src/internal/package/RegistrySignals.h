#pragma once

#include <QByteArray>
#include <QObject>

namespace Pk::Private {

// The signals that every registry of installed packages shares. A class template cannot declare
// signals of its own, so the registries derive from this one.
class RegistrySignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A package folder was imported and recorded.
    void added(const QByteArray &id);
    // The package is still held and still recorded in the configuration.
    void aboutToBeRemoved(const QByteArray &id);
    // The package is gone from the registry and the configuration.
    void removed(const QByteArray &id);
};

} // namespace Pk::Private
