/*
 * Holds the fixed key and text lists behind the project dialogs' combo boxes. Each model hands its
 * pairs to KeyValueModel in the order a combo box shows them. The template and API models take
 * their texts from Pr::toDisplayString through displayed(). The others translate their texts here,
 * so a translation file has to hold them under the same context strings.
 */
#include "OptionModels.h"

#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

#include <QCoreApplication>

#include <utility>

namespace App::Private {
namespace {

// Pairs each key, in the order given, with its display string. An empty list gives an empty
// vector.
template <typename K>
QVector<std::pair<K, QString>> displayed(std::initializer_list<K> keys)
{
    QVector<std::pair<K, QString>> pairs;
    for (const K key : keys)
        pairs.append({key, Pr::toDisplayString(key)});
    return pairs;
}

} // namespace

BinTypeModel::BinTypeModel(QObject *parent)
    : KeyValueModel({{Pr::BinType::Dev, QCoreApplication::translate("QtExtras::TreeModel", "Development")},
                     {Pr::BinType::Release, QCoreApplication::translate("QtExtras::TreeModel", "Release")}},
                    parent)
{}

// Four templates in the order Empty, Ig, Vr, IgVr, which is the order the combo box lists them in.
AppTemplateModel::AppTemplateModel(QObject *parent)
    : KeyValueModel(displayed({Pr::AppTemplate::Empty, Pr::AppTemplate::Ig, Pr::AppTemplate::Vr,
                               Pr::AppTemplate::IgVr}),
                    parent)
{}

AppApiModel::AppApiModel(QObject *parent)
    : KeyValueModel(displayed({Pr::AppApi::BScript, Pr::AppApi::Cpp_Vs2015, Pr::AppApi::Cpp_Vs2013,
                               Pr::AppApi::Cpp_Sdl_Vs, Pr::AppApi::Cpp_GnuMake, Pr::AppApi::Cpp_QMake,
                               Pr::AppApi::Cpp_CMake, Pr::AppApi::Cpp_CMake_QtBased,
                               Pr::AppApi::Cs_Dnc, Pr::AppApi::Cs_Vs}),
                    parent)
{}

// Only Float and Double are listed, so a demo's Both never matches a row of this model.
PrecisionModel::PrecisionModel(QObject *parent)
    : KeyValueModel({{Pr::Precision::Float, QCoreApplication::translate("QtExtras::TreeModel", "Float")},
                     {Pr::Precision::Double, QCoreApplication::translate("QtExtras::TreeModel", "Double")}},
                    parent)
{}

RunAppModel::RunAppModel(QObject *parent)
    : KeyValueModel({{Pr::RunSettings::Default, QCoreApplication::translate("QtExtras::TreeModel", "Default")},
                     {Pr::RunSettings::Custom, QCoreApplication::translate("QtExtras::TreeModel", "Custom")}},
                    parent)
{}

// The IDE texts are looked up under the "QObject" context, unlike the "QtExtras::TreeModel"
// context used by the other models here.
IdeToolModel::IdeToolModel(QObject *parent)
    : KeyValueModel({{Pr::IdeSettings::Default, QCoreApplication::translate("QObject", "Default IDE")},
                     {Pr::IdeSettings::Custom, QCoreApplication::translate("QObject", "Custom")}},
                    parent)
{}

} // namespace App::Private
