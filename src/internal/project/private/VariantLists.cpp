/*
 * Stores each template as its int so that QML sees plain numbers, and reads either form back.
 */
#include "VariantLists.h"

namespace Pr::Private {

QVariantList appTemplatesToVariants(const QVector<AppTemplate> &templates)
{
    QVariantList list;
    list.reserve(templates.size());
    for (const AppTemplate appTemplate : templates)
        list.append(int(appTemplate));
    return list;
}

QVector<AppTemplate> appTemplatesFromVariants(const QVariantList &list)
{
    QVector<AppTemplate> templates;
    templates.reserve(list.size());
    for (const QVariant &item : list) {
        // Anything else is read as a number; a variant that holds none gives toInt's 0.
        if (item.userType() == qMetaTypeId<AppTemplate>())
            templates.append(item.value<AppTemplate>());
        else
            templates.append(AppTemplate(quint8(item.toInt())));
    }
    return templates;
}

} // namespace Pr::Private
