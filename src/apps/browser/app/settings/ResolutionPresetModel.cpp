/*
 * Builds a flat list of resolution presets from one static table. The constructor adds one
 * PresetItem per table row under the tree model's root, so the rows follow the table's order. Each
 * item answers three roles from its own copy of its table entry: the shown text, the preset value
 * and the aspect-ratio group. roleNames gives QML the names display, id and ratio for those roles.
 */
#include "ResolutionPresetModel.h"

#include "VideoOptionTexts.h"

#include <QCoreApplication>
#include <QVariant>
#include <QVector>

namespace App::Private {

namespace {

// One table row; display and ratio point into string literals, so the copies held by items stay
// valid for the whole program.
struct PresetText
{
    Pr::ResolutionPreset preset;
    const char *display;
    const char *ratio; // null for none
};

// In the order of the enumeration, which is the order of the rows.
const QVector<PresetText> &presetTexts()
{
    using P = Pr::ResolutionPreset;
    // Built on the first call and shared by every model after that; only System and Custom are
    // marked for translation.
    static const QVector<PresetText> table{
        {P::System, QT_TRANSLATE_NOOP("VideoOptions", "System"), nullptr},
        {P::Custom, QT_TRANSLATE_NOOP("VideoOptions", "Custom"), nullptr},
        {P::_960x540, "960x540", "16x9"},       {P::_1024x576, "1024x576", "16x9"},
        {P::_1280x720, "1280x720", "16x9"},     {P::_1366x768, "1366x768", "16x9"},
        {P::_1600x900, "1600x900", "16x9"},     {P::_1920x1080, "1920x1080", "16x9"},
        {P::_2560x1440, "2560x1440", "16x9"},   {P::_3840x2160, "3840x2160", "16x9"},
        {P::_960x600, "960x600", "16x10"},      {P::_1024x640, "1024x640", "16x10"},
        {P::_1280x800, "1280x800", "16x10"},    {P::_1440x900, "1440x900", "16x10"},
        {P::_1680x1050, "1680x1050", "16x10"},  {P::_1920x1200, "1920x1200", "16x10"},
        {P::_2560x1600, "2560x1600", "16x10"},  {P::_800x600, "800x600", "4x3"},
        {P::_1024x768, "1024x768", "4x3"},      {P::_1280x960, "1280x960", "4x3"},
        {P::_1280x1024, "1280x1024", "4x3"},    {P::_1600x1200, "1600x1200", "4x3"},
        {P::_2048x1536, "2048x1536", "4x3"},    {P::_2560x2048, "2560x2048", "4x3"},
    };
    return table;
}

class PresetItem : public QtExtras::TreeItem
{
public:
    explicit PresetItem(const PresetText &text)
        : m_text(text)
    {}

    QVariant data(int /*column*/, int role) const override
    {
        // The column is not looked at, so any column gives the same answer for a role.
        switch (role) {
        case Qt::DisplayRole:
            // The sizes have no translation and come back as they are.
            return QCoreApplication::translate(VIDEO_OPTIONS_CONTEXT, m_text.display);
        case ResolutionPresetModel::IdRole:
            return QVariant::fromValue(m_text.preset);
        case ResolutionPresetModel::RatioRole:
            // System and Custom give an invalid value, which QML sees as undefined rather than as
            // an empty string.
            return m_text.ratio ? QVariant(QString::fromLatin1(m_text.ratio)) : QVariant();
        default:
            // Any other role yields an invalid QVariant.
            return {};
        }
    }

private:
    PresetText m_text;
};

} // namespace

ResolutionPresetModel::ResolutionPresetModel(QObject *parent)
    : TreeModel(parent)
{
    // Rows are added only here; nothing in this file changes them afterwards.
    for (const PresetText &text : presetTexts())
        rootItem()->push_back(new PresetItem(text));
}

QHash<int, QByteArray> ResolutionPresetModel::roleNames() const
{
    // These are the names QML delegates use, as model.display, model.id and model.ratio.
    return {{Qt::DisplayRole, QByteArrayLiteral("display")},
            {IdRole, QByteArrayLiteral("id")},
            {RatioRole, QByteArrayLiteral("ratio")}};
}

} // namespace App::Private
