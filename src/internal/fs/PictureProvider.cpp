#include "PictureProvider.h"

#include "Logging.h"
#include "SmallPng.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlEngine>
#include <QUrl>

namespace Fs {
namespace {

// The size a picture of `own` size is shown at when asked for `requested`, a side of 0 free: never
// larger than its own, and covering the size asked for, so that a view may crop or fit it.
QSize shownSize(const QSize &own, const QSize &requested)
{
    QSize shown = own;
    if (requested.width() > 0 && requested.height() > 0)
        shown = own.scaled(requested, Qt::KeepAspectRatioByExpanding);
    else if (requested.width() > 0)
        shown = own.scaled(requested.width(), own.height(), Qt::KeepAspectRatio);
    else if (requested.height() > 0)
        shown = own.scaled(own.width(), requested.height(), Qt::KeepAspectRatio);
    return shown.width() < own.width() && !shown.isEmpty() ? shown : own;
}

} // namespace

PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{}

QImage decodePicture(const QByteArray &png, const QSize &requestedSize, QSize *size)
{
    QByteArray bytes = png;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // As a PNG only: a reader that picks its decoder by the content could be led to any other.
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage picture;
    if (!reader.read(&picture)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Picture not decoded: %1").arg(reader.errorString());
        return {};
    }
    if (size)
        *size = picture.size();
    const QSize shown = shownSize(picture.size(), requestedSize);
    return shown == picture.size() ? picture
                                   : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QUrl file(id);
    if (!file.isLocalFile()) {
        qCWarning(log_cat).noquote() << QStringLiteral("Not a file, no picture (%1)").arg(id);
        return {};
    }
    const tl::optional<QByteArray> png = readSmallPng(file.toLocalFile());
    return png ? decodePicture(*png, requestedSize, size) : QImage();
}

void addPictureProvider(QQmlEngine &engine)
{
    engine.addImageProvider(QString::fromLatin1(PICTURE_PROVIDER), new PictureProvider);
}

} // namespace Fs
