#pragma once

#include <functional>

// The moments between the check of a copied source and its first read, between the check of a
// written file's place and the write, and between the read of a recorded file and its judgement,
// where another program may change the tree: tests act there to show that the copy reads what was
// checked, writes where its place was found, and judges what it read.
namespace Pr::Private {

// Runs at that moment from now on; an empty action ends it. Any thread, never during a copy.
void setAfterSourceCheck(std::function<void()> action);
void afterSourceCheck();
// The same for the place a file is written to.
void setAfterDestinationCheck(std::function<void()> action);
void afterDestinationCheck();
// The same for a recorded file whose content was just read to compare it with its digest.
void setAfterContentRead(std::function<void()> action);
void afterContentRead();

} // namespace Pr::Private
