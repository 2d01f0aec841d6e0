/*
 * Completes with FetchFailed each relay future still waiting when the fetches object goes.
 */
#include "CatalogueFetches.h"

namespace App {

CatalogueFetches::~CatalogueFetches()
{
    for (const auto &promise : std::as_const(m_waiting))
        promise.setValue(tl::make_unexpected(Pk::Error::FetchFailed));
}

} // namespace App
