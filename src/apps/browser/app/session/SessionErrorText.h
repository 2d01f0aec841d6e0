#pragma once

#include <session/Error.h>

#include <QString>

namespace App {

// The text that the sign-in pages show for a failed request, translated; may hold HTML.
QString toDisplayString(Cr::Error error);

} // namespace App
