#include "AfterSourceCheck.h"

#include <utility>

namespace Pr::Private {

namespace {

std::function<void()> &action()
{
    static std::function<void()> set;
    return set;
}

} // namespace

void setAfterSourceCheck(std::function<void()> action)
{
    Private::action() = std::move(action);
}

void afterSourceCheck()
{
    if (action())
        action()();
}

} // namespace Pr::Private
