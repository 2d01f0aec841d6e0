#pragma once

#include <QByteArray>
#include <QUrl>

#include <ostream>

namespace Pk {

// The announcement of the newest SDK.
struct LatestSdk {
    QByteArray version;
    bool available = false;
    QUrl devlogUrl;
};

bool operator==(const LatestSdk &lhs, const LatestSdk &rhs);
bool operator!=(const LatestSdk &lhs, const LatestSdk &rhs);
std::ostream &operator<<(std::ostream &out, const LatestSdk &sdk);

} // namespace Pk
