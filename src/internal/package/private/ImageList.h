#pragma once

#include <QUrl>
#include <QVariantList>
#include <QVector>

namespace Pk::Private {

// Gallery pictures as QML reads them: a list of QUrl values, not of texts.
QVariantList toVariantList(const QVector<QUrl> &urls);

} // namespace Pk::Private
