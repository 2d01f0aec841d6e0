#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace Rest::Private {

using FormFields = QVector<QPair<QString, QString>>;

// A URL-encoded form body with the fields in the given order: texts percent-encoded (so "&", "="
// and "+" stay inside their value), flags ("true" or "false") as they are.
QByteArray formBody(const FormFields &texts, const FormFields &flags = {});

} // namespace Rest::Private
