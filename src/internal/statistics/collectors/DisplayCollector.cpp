/*
 * Lists the screens that ScreenFacts last captured, scaling each size into device pixels.
 */
#include "SystemCollectors.h"

namespace Statistics {

DisplayCollector::DisplayCollector(SystemProbes probes)
    : m_probes(std::move(probes))
{}

QVariant DisplayCollector::collect()
{
    QVariantList result;
    // For example, 1280 by 720 at ratio 2 gives 2560 by 1440. Before any capture the list is
    // empty.
    for (const ScreenFacts::Screen &screen : m_probes.screens->screens()) {
        result.append(QVariantMap{
            {QStringLiteral("width"), double(screen.size.width()) * screen.ratio},
            {QStringLiteral("height"), double(screen.size.height()) * screen.ratio},
            {QStringLiteral("scale"), double(screen.ratio)},
        });
    }
    return result;
}

QString DisplayCollector::getName() const
{
    return QStringLiteral("displays");
}

} // namespace Statistics
