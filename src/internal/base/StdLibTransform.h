#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace StdLib {

namespace Private {

template <class Container, class = void>
struct HasReserve : std::false_type
{
};

template <class Container>
struct HasReserve<Container, std::void_t<decltype(std::declval<Container &>().reserve(0))>>
    : std::true_type
{
};

template <class Target, class Source>
void reserveForAppend(Target &target, const Source &source)
{
    if constexpr (HasReserve<Target>::value)
        target.reserve(target.size() + source.size());
}

} // namespace Private

// Appends to `target`, in the order of `source`, what `function` gives for each element. The
// function may be anything std::invoke calls with one element: a plain function, a lambda, a
// bound call or a member function of the element type.
template <class Source, class Target, class Function>
void transform(const Source &source, Target &target, Function &&function)
{
    Private::reserveForAppend(target, source);
    for (const auto &element : source)
        target.push_back(std::invoke(function, element));
}

// The same for a member function without parameters. Spelled out so that the overload without
// parameters is picked from an overloaded member, such as QJsonValue::toString.
template <class Source, class Target, class Result, class Element>
void transform(const Source &source, Target &target, Result (Element::*member)() const)
{
    Private::reserveForAppend(target, source);
    for (const auto &element : source)
        target.push_back((element.*member)());
}

} // namespace StdLib
