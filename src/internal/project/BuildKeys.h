#pragma once

// Key strings and display texts of how a project is built: precision, engine binaries,
// application templates and optional features.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringView>
#include <QVector>

namespace Pr {

// Blanks around the key and letter case are ignored.
tl::optional<Precision> toPrecision(const QString &key);
// Only Float (0) and Double (1) come from numbers.
tl::optional<Precision> toPrecision(int number);
QString toString(Precision precision);
QString toDisplayString(Precision precision);

// Blanks around the key and letter case are ignored.
tl::optional<BinType> toBinType(QStringView key);
QString toString(BinType type);
QString toDisplayString(BinType type);

// Blanks around the key and letter case are ignored; IgVr has no key.
tl::optional<AppTemplate> toAppTemplate(QStringView key);
// Empty, after a soft assertion, for IgVr and unknown values.
QString toString(AppTemplate appTemplate);
// The keys joined by "," without blanks.
QString toString(const QVector<AppTemplate> &appTemplates);
// Translated in the context "AppTemplate"; empty, after a soft assertion, for unknown values.
QString toDisplayString(AppTemplate appTemplate);
// The same text untranslated, as the SDK's file names carry it ("Empty", "VR").
QString toUntranslatedDisplayString(AppTemplate appTemplate);

// The key must match letter for letter; None has no key.
tl::optional<Feature> toFeature(const QString &key);
// Empty for None and for combined flags.
QString toString(Feature feature);

} // namespace Pr
