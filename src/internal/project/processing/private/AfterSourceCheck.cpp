/*
 * Keeps three process-wide hook actions, each in a function-local static, and runs the matching
 * one when its moment's function is called. Setting an empty action makes that call do nothing.
 */
#include "AfterSourceCheck.h"

#include <utility>

namespace Pr::Private {

namespace {

// A function-local static is built on first use, so no static-initialization order can matter.
std::function<void()> &action()
{
    static std::function<void()> set;
    return set;
}

std::function<void()> &destinationAction()
{
    static std::function<void()> set;
    return set;
}

std::function<void()> &contentAction()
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

void setAfterDestinationCheck(std::function<void()> action)
{
    destinationAction() = std::move(action);
}

void afterDestinationCheck()
{
    if (destinationAction())
        destinationAction()();
}

void setAfterContentRead(std::function<void()> action)
{
    contentAction() = std::move(action);
}

void afterContentRead()
{
    if (contentAction())
        contentAction()();
}

} // namespace Pr::Private
