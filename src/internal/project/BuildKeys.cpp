/*
 * Maps precisions, binary types, application templates and features to their keys and display
 * texts, through one table each that the shared key-table helpers read. Template display texts are
 * marked for translation and translated on each call, while the untranslated text stays available
 * for matching file names. A template without a key, or a value missing from its table, gives an
 * empty result after a soft assertion.
 */
#include "BuildKeys.h"

#include "private/KeyTable.h"

#include <base/SoftAssert.h>

#include <QCoreApplication>
#include <QStringList>

namespace Pr {
namespace {

using Private::Named;

constexpr Named<Precision> PRECISIONS[] = {
    {Precision::Float, "float", "Float"},
    {Precision::Double, "double", "Double"},
    {Precision::Both, "both", "Both"},
};

constexpr Named<BinType> BIN_TYPES[] = {
    {BinType::Release, "release", "Release"},
    {BinType::Dev, "development", "Development"},
};

// Must equal the literal context in the QT_TRANSLATE_NOOP marks below, since those marks file the
// texts under that literal while toDisplayString looks them up under this constant.
constexpr const char APP_TEMPLATE_CONTEXT[] = "AppTemplate";

// EmptyDnc and VrDnc share the display texts of Empty and Vr, so their texts don't tell them
// apart. IgVr has a display text but a null key, so it can be shown but never parsed or written as
// a key.
constexpr Named<AppTemplate> APP_TEMPLATES[] = {
    {AppTemplate::Empty, "empty", QT_TRANSLATE_NOOP("AppTemplate", "Empty")},
    {AppTemplate::EmptyDnc, "empty-dnc", QT_TRANSLATE_NOOP("AppTemplate", "Empty")},
    {AppTemplate::Ig, "ig", QT_TRANSLATE_NOOP("AppTemplate", "IG")},
    {AppTemplate::Vr, "vr", QT_TRANSLATE_NOOP("AppTemplate", "VR")},
    {AppTemplate::VrDnc, "vr-dnc", QT_TRANSLATE_NOOP("AppTemplate", "VR")},
    {AppTemplate::IgVr, nullptr, QT_TRANSLATE_NOOP("AppTemplate", "IG + VR")},
};

constexpr Named<Feature> FEATURES[] = {
    {Feature::ComponentSystem, "component_system"},
    {Feature::BuildTool, "build_tool"},
    {Feature::RuntimesGenerator, "rt_generator"},
    {Feature::FerrowDistributed, "ferrow_distributed"},
    {Feature::EditorPlugin, "editor_plugin"},
    {Feature::EnginePlugin, "engine_plugin"},
    {Feature::AiDocs, "ai_docs"},
};

} // namespace

tl::optional<Precision> toPrecision(const QString &key)
{
    return Private::parseKey(PRECISIONS, key, Private::TRIMMED_ANY_CASE);
}

tl::optional<Precision> toPrecision(int number)
{
    // Both has no number, so it never comes back from here.
    switch (number) {
    case 0:
        return Precision::Float;
    case 1:
        return Precision::Double;
    default:
        return tl::nullopt;
    }
}

QString toString(Precision precision)
{
    return Private::keyOf(PRECISIONS, precision);
}

QString toDisplayString(Precision precision)
{
    return Private::displayOf(PRECISIONS, precision);
}

tl::optional<BinType> toBinType(QStringView key)
{
    return Private::parseKey(BIN_TYPES, key, Private::TRIMMED_ANY_CASE);
}

QString toString(BinType type)
{
    return Private::keyOf(BIN_TYPES, type);
}

QString toDisplayString(BinType type)
{
    return Private::displayOf(BIN_TYPES, type);
}

tl::optional<AppTemplate> toAppTemplate(QStringView key)
{
    return Private::parseKey(APP_TEMPLATES, key, Private::TRIMMED_ANY_CASE);
}

QString toString(AppTemplate appTemplate)
{
    const QString key = Private::keyOf(APP_TEMPLATES, appTemplate);
    if (key.isEmpty()) {
        BASE_ASSERT(false, );
    }
    return key;
}

QString toString(const QVector<AppTemplate> &appTemplates)
{
    QStringList keys;
    keys.reserve(appTemplates.size());
    // A template without a key adds an empty element: Empty, IgVr, Vr gives "empty,,vr".
    for (const AppTemplate appTemplate : appTemplates)
        keys << toString(appTemplate);
    return keys.join(QLatin1Char(','));
}

QString toDisplayString(AppTemplate appTemplate)
{
    const Named<AppTemplate> *row = Private::findValue(APP_TEMPLATES, appTemplate);
    if (!row) {
        BASE_ASSERT(false, return {});
    }
    // The row holds the source text; translate returns that text unchanged when no translation for
    // it is loaded.
    return QCoreApplication::translate(APP_TEMPLATE_CONTEXT, row->display);
}

QString toUntranslatedDisplayString(AppTemplate appTemplate)
{
    const Named<AppTemplate> *row = Private::findValue(APP_TEMPLATES, appTemplate);
    if (!row) {
        BASE_ASSERT(false, return {});
    }
    return QLatin1String(row->display);
}

tl::optional<Feature> toFeature(const QString &key)
{
    return Private::parseKey(FEATURES, key, Private::EXACT);
}

QString toString(Feature feature)
{
    return Private::keyOf(FEATURES, feature);
}

} // namespace Pr
