#pragma once

#include <package/Sdk.h>

#include <QVariantMap>

namespace Statistics::Private {

// The "product" and "version" of an SDK, as every project entry of the report names it.
inline QVariantMap sdkMap(const Pk::Sdk &sdk)
{
    return {{QStringLiteral("product"), sdk.productId}, {QStringLiteral("version"), sdk.version}};
}

} // namespace Statistics::Private
