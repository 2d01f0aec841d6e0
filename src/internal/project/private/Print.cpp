/*
 * Formats texts for debug printing: a list {a, b} gives ["a", "b"], and an empty one gives [].
 */
#include "Print.h"

namespace Pr::Private {

std::string quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

std::string quoted(const QStringList &texts)
{
    std::string line = "[";
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += quoted(texts[i]);
    }
    return line + ']';
}

} // namespace Pr::Private
