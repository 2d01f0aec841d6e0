#pragma once

#include <QByteArray>

class QRandomGenerator;

namespace Fakes {

// `size` bytes of text-like data that compresses about as well as program files do.
QByteArray textLikeContent(QRandomGenerator &random, int size);

} // namespace Fakes
