#pragma once

#include <project/Enums.h>

#include <QVariant>
#include <QVariantList>
#include <QVector>

// The lists that QML and the requests hold as variants.
namespace Pr::Private {

// Each variant converted to T; one that holds something else gives a default T.
template <typename T>
QVector<T> fromVariants(const QVariantList &list)
{
    QVector<T> values;
    values.reserve(list.size());
    for (const QVariant &item : list)
        values.append(item.value<T>());
    return values;
}

template <typename T>
QVariantList toVariants(const QVector<T> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const T &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

// Templates travel to QML as their numbers, and come back as numbers or as the enumeration.
QVariantList appTemplatesToVariants(const QVector<AppTemplate> &templates);
QVector<AppTemplate> appTemplatesFromVariants(const QVariantList &list);

// The flag set of the seven feature flags of settings and requests.
template <typename Choices>
Features usedFeatures(const Choices &choices)
{
    Features features;
    features.setFlag(Feature::ComponentSystem, choices.componentSystem);
    features.setFlag(Feature::BuildTool, choices.buildTool);
    features.setFlag(Feature::RuntimesGenerator, choices.runtimeGenerator);
    features.setFlag(Feature::FerrowDistributed, choices.ferrowDistributed);
    features.setFlag(Feature::EditorPlugin, choices.editorPlugin);
    features.setFlag(Feature::EnginePlugin, choices.enginePlugin);
    features.setFlag(Feature::AiDocs, choices.aiDocs);
    return features;
}

} // namespace Pr::Private
