#pragma once

#include <cstddef>
#include <type_traits>

namespace Base {

namespace Private {

template <class F>
struct FunctionTraitsImpl : FunctionTraitsImpl<decltype(&F::operator())>
{};

template <class R, class... Args>
struct FunctionTraitsImpl<R (*)(Args...)>
{
    using ReturnType = R;
    static constexpr std::size_t arity = sizeof...(Args);
};

template <class C, class R, class... Args>
struct FunctionTraitsImpl<R (C::*)(Args...)> : FunctionTraitsImpl<R (*)(Args...)>
{};

template <class C, class R, class... Args>
struct FunctionTraitsImpl<R (C::*)(Args...) const> : FunctionTraitsImpl<R (*)(Args...)>
{};

} // namespace Private

// What a callable returns and how many arguments it takes, for lambdas (not generic ones),
// function objects and function pointers, whatever reference or cv-qualification F carries.
template <class F>
struct FunctionTraits : Private::FunctionTraitsImpl<std::decay_t<F>>
{};

} // namespace Base
