/*
 * Bridges appTemplates to the QVariantList form its property uses, and derives the used features
 * from the whole request.
 */
#include "Config.h"

#include "private/VariantLists.h"

namespace Pr {

Features Config::getUsedFeatures() const
{
    return Private::usedFeatures(*this);
}

QVariantList Config::appTemplateList() const
{
    return Private::appTemplatesToVariants(appTemplates);
}

void Config::setAppTemplateList(const QVariantList &list)
{
    appTemplates = Private::appTemplatesFromVariants(list);
}

} // namespace Pr
