#pragma once

// Errors that carry details of their own kind: a payload class per kind of an error enumeration,
// held by an error value that copies its payload deeply.

#include <memory>
#include <type_traits>
#include <utility>

namespace Base {

// The details of one error of enumeration E.
template<typename E>
class ErrorPayload
{
public:
    using Type = E;

    virtual ~ErrorPayload() = default;
    virtual E type() const = 0;
    virtual std::unique_ptr<ErrorPayload> clone() const = 0;

protected:
    ErrorPayload() = default;
    ErrorPayload(const ErrorPayload &) = default;
    ErrorPayload &operator=(const ErrorPayload &) = default;
};

// The base of a payload class P of kind Tag: P derives from TaggedPayload<Base, P, Tag> and adds
// only its fields.
template<typename PayloadBase, typename P, typename PayloadBase::Type Tag>
class TaggedPayload : public PayloadBase
{
public:
    static constexpr typename PayloadBase::Type TYPE = Tag;

    typename PayloadBase::Type type() const override { return Tag; }

    std::unique_ptr<PayloadBase> clone() const override
    {
        static_assert(std::is_base_of_v<TaggedPayload, P>, "P derives from its own instance");
        return std::make_unique<P>(static_cast<const P &>(*this));
    }
};

// Owns one payload, which may be null; a copy holds a copy of the payload.
template<typename PayloadBase>
class Error
{
public:
    using Type = typename PayloadBase::Type;

    Error() = default;
    explicit Error(std::unique_ptr<PayloadBase> payload) : m_payload(std::move(payload)) {}

    // An error of P's kind with the given fields.
    template<typename P, typename... Args>
    static Error make(Args &&...args)
    {
        return Error(std::make_unique<P>(std::forward<Args>(args)...));
    }

    Error(const Error &other) : m_payload(other.m_payload ? other.m_payload->clone() : nullptr) {}
    Error(Error &&) noexcept = default;
    Error &operator=(const Error &other)
    {
        if (this != &other)
            m_payload = other.m_payload ? other.m_payload->clone() : nullptr;
        return *this;
    }
    Error &operator=(Error &&) noexcept = default;
    ~Error() = default;

    const PayloadBase *payload() const { return m_payload.get(); }

    // The payload as P when it is of P's kind; null otherwise.
    template<typename P>
    const P *as() const
    {
        return m_payload && m_payload->type() == P::TYPE ? static_cast<const P *>(m_payload.get())
                                                         : nullptr;
    }

private:
    std::unique_ptr<PayloadBase> m_payload;
};

} // namespace Base
