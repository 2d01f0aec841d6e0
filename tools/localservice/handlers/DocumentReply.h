#pragma once

namespace LocalService {

struct Call;

// Answers ok with the whole of "<name>.json" of the data folder as "data"; an error envelope when
// the data folder has no such file.
void setDocument(Call &call, const char *name);

} // namespace LocalService
