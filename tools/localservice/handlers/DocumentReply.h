#pragma once

#include <QJsonDocument>
#include <QString>

namespace LocalService {

struct Call;

// "<name>.json" of the data folder with "{service}" in every text replaced by "http://" and the
// request's "Host", so that the links of a catalogue reach this service on whatever port it
// listens; an empty document when there is no such file.
QJsonDocument catalogueDocument(const Call &call, const QString &name);

// Answers ok with the whole of the catalogue document (see above) as "data"; an error envelope
// when the data folder has no such file.
void setDocument(Call &call, const char *name);

} // namespace LocalService
