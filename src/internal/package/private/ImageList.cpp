/*
 * Wraps each URL in a QVariant, keeping their order, so QML sees url values.
 */
#include "ImageList.h"

namespace Pk::Private {

QVariantList toVariantList(const QVector<QUrl> &urls)
{
    QVariantList list;
    list.reserve(urls.size());
    for (const QUrl &url : urls)
        list.append(QVariant::fromValue(url));
    return list;
}

} // namespace Pk::Private
