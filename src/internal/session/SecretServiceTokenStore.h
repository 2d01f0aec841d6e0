#pragma once

#include "ITokenStore.h"

#include <chrono>

namespace Cr {

// The token in the desktop's secret store, reached over the Secret Service API, in its default
// collection. Each call runs on a thread of its own and is waited for at most `answerTime`: a
// locked collection's prompt or a hung service would otherwise hold the window still. A call
// that gets no answer in time fails, and from then on the store counts as absent and every call
// fails at once; the call itself is left to end on its thread.
class SecretServiceTokenStore final : public ITokenStore
{
public:
    static constexpr std::chrono::milliseconds DEFAULT_ANSWER_TIME{5000};

    explicit SecretServiceTokenStore(std::chrono::milliseconds answerTime = DEFAULT_ANSWER_TIME);

    tl::expected<void, QString> store(const QString &token) override;
    tl::expected<QString, QString> load() override;
    tl::expected<void, QString> remove() override;

private:
    template <class T, class Call>
    tl::expected<T, QString> ask(Call call);

    const std::chrono::milliseconds m_answerTime;
    bool m_silent = false;
};

} // namespace Cr
