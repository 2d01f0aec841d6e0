/*
 * Appends randomly drawn words until the data reaches `size`, then cuts the last word short so the
 * length is exact.
 */
#include "TextLikeContent.h"

#include <QRandomGenerator>

#include <iterator>

namespace Fakes {

QByteArray textLikeContent(QRandomGenerator &random, int size)
{
    static const QByteArray words[] = {"engine ", "render ", "shader ", "mesh ", "node ",
                                       "0x3f2a ", "return ", "float ", "world\n", "{ }\n"};
    QByteArray data;
    // The extra bytes cover the overshoot of the last word, which is at most seven bytes long.
    data.reserve(size + 16);
    while (data.size() < size)
        data += words[random.bounded(int(std::size(words)))];
    data.truncate(size);
    return data;
}

} // namespace Fakes
