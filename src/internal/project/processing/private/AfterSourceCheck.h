#pragma once

#include <functional>

// The moment between the check of a copied source and its first read, where another program may
// change the tree: tests act there to show that the copy reads what was checked.
namespace Pr::Private {

// Runs at that moment from now on; an empty action ends it. Any thread, never during a copy.
void setAfterSourceCheck(std::function<void()> action);
void afterSourceCheck();

} // namespace Pr::Private
