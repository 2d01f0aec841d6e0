#pragma once

#include <QByteArray>
#include <QString>

// Naming rules shared by the manifest readers and the catalogue.
namespace Pk::Private {

// The display name of an SDK from its type and edition texts, as "BRAKMOR 2 Gantry Pro".
QString computeSdkName(QByteArray sdk_type, QByteArray edition);

// The display name without its leading product words, as "Gantry Pro".
QString computeShortSdkName(const QString &name);

// Packs for versions before 2.21 were named without the "_" after "samples_pack"; installed ones
// keep those ids.
QByteArray makeSamplesPackId(const QByteArray &name, const QByteArray &version,
                             const QByteArray &os);

} // namespace Pk::Private
