#include "OnePassReplacement.h"

#include <vector>

namespace Pr::Private {

QByteArray replacedInOnePass(const QByteArray &text, const Replacements &pairs)
{
    // The next place of each pair's search bytes at or after the read position, -1 for none: each
    // search starts again only once the pass has gone beyond its last find.
    std::vector<int> next(size_t(pairs.size()), -1);
    for (int i = 0; i < pairs.size(); ++i) {
        if (!pairs.at(i).first.isEmpty())
            next[size_t(i)] = text.indexOf(pairs.at(i).first);
    }
    QByteArray result;
    result.reserve(text.size());
    int read = 0;
    for (;;) {
        int found = -1;
        for (int i = 0; i < pairs.size(); ++i) {
            int &at = next[size_t(i)];
            if (at >= 0 && at < read)
                at = text.indexOf(pairs.at(i).first, read);
            if (at >= 0 && (found < 0 || at < next[size_t(found)]))
                found = i;
        }
        if (found < 0)
            break;
        const int at = next[size_t(found)];
        result.append(text.constData() + read, at - read);
        result.append(pairs.at(found).second);
        read = at + pairs.at(found).first.size();
    }
    result.append(text.constData() + read, text.size() - read);
    return result;
}

} // namespace Pr::Private
