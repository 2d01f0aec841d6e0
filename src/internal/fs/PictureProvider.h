#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace Fs {

// The provider's name in "image://picture/<file URL>", the source of every picture that a card
// or a page shows from the user's folders or a downloaded package.
inline constexpr char PICTURE_PROVIDER[] = "picture";

// Shows a picture file only as a PNG of at most MAX_PICTURE_SIDE pixels a side (SmallPng.h). The
// file is opened once, and the bytes checked are the bytes decoded, as PNG and nothing else: a
// file swapped after an earlier look, whatever its time, is judged again at every load. Decoding
// runs off the GUI thread, and a picture comes back no larger than the size asked for.
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider();

    // `id` is a file URL; anything else is no picture.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// The picture that the PNG bytes hold, decoded as PNG and nothing else, no larger than asked (a
// side of 0 free) and covering the size asked for; its own size goes to `size`. A null image when
// they do not decode.
QImage decodePicture(const QByteArray &png, const QSize &requestedSize, QSize *size);

// Gives the engine its PictureProvider, which the engine then owns.
void addPictureProvider(QQmlEngine &engine);

} // namespace Fs
