/*
 * Builds a URL-encoded form body from field pairs, text values percent-encoded before QUrlQuery
 * joins them.
 */
#include "FormBody.h"

#include <QUrl>
#include <QUrlQuery>

namespace Rest::Private {

QByteArray formBody(const FormFields &texts, const FormFields &flags)
{
    QUrlQuery query;
    // Already encoded here, so "&" inside a value cannot split the field.
    for (const auto &[key, value] : texts)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    for (const auto &[key, value] : flags)
        query.addQueryItem(key, value);
    return query.query().toUtf8();
}

} // namespace Rest::Private
