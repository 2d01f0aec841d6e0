#pragma once

namespace Fakes {

// Call first in main(): runs this test program again inside a D-Bus session of its own with an
// unlocked secret store, unless it already runs in one. Does not return when it starts the
// session; exits with a failure when that is impossible.
void enterSecretServiceSession(int argc, char **argv);

// False when the test may skip instead of failing for want of a secret store, which the variable
// QUILLORY_ALLOW_NO_SECRET_SERVICE allows.
bool secretServiceRequired();

} // namespace Fakes
