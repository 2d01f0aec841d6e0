#pragma once

#include <rest/records/Mirror.h>

#include <tl/expected.hpp>

#include <QString>
#include <QVector>

namespace App {

// The mirrors of the mirror configuration file, in file order (empty when it names none), or the
// diagnostic with which the program ends when the file cannot be loaded.
tl::expected<QVector<Rest::Mirror>, QString> readMirrors(const QString &path);

} // namespace App
