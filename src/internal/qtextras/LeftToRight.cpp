/*
 * Wraps text in Unicode directional isolates after turning the bidi controls inside it into
 * visible [U+XXXX] tags, so the text cannot close or redirect the isolate that holds it.
 */
#include "LeftToRight.h"

namespace QtExtras {

namespace {

constexpr QChar POP_DIRECTIONAL_ISOLATE(0x2069);

bool isBidiControl(QChar character)
{
    const ushort code = character.unicode();
    // Covers ALM, LRM, RLM, the embeddings and overrides U+202A to U+202E, and the isolates U+2066
    // to U+2069.
    return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e)
           || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString leftToRight(const QString &text)
{
    return QChar(0x2066) + withVisibleBidiControls(text) + POP_DIRECTIONAL_ISOLATE;
}

QString isolated(const QString &text)
{
    return QChar(0x2068) + withVisibleBidiControls(text) + POP_DIRECTIONAL_ISOLATE;
}

QString withVisibleBidiControls(const QString &text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar character : text) {
        if (isBidiControl(character))
            visible += QStringLiteral("[U+%1]").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            visible += character;
    }
    return visible;
}

} // namespace QtExtras
