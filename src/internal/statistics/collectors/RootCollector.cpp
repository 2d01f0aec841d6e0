/*
 * Wraps the top-level sections into the report and stamps its format version.
 */
#include "RootCollector.h"

namespace Statistics {

namespace {
constexpr int REPORT_VERSION = 1;
}

RootCollector::RootCollector(Collectors &&children)
    : CompoundCollector(std::move(children))
{}

QVariant RootCollector::collect()
{
    QVariantMap report = CompoundCollector::collect().toMap();
    // This is inserted after the children, so it replaces any child section named "version".
    report.insert(QStringLiteral("version"), REPORT_VERSION);
    return report;
}

QString RootCollector::getName() const
{
    return {};
}

} // namespace Statistics
