/*
 * Turns monitor and stereo mode values into the interface language. The project library gives each
 * mode's English display name, and translated looks that name up in the shared VideoOptions
 * context. Lookups go only through translated; the name array takes part in no code path.
 */
#include "VideoOptionTexts.h"

#include <QCoreApplication>

namespace App {
namespace {

// Only for the translation tools, which read the names here: they must be the project library's
// display names, letter for letter.
[[maybe_unused]] const char *const OPTION_NAMES[] = {
    QT_TRANSLATE_NOOP("VideoOptions", "Single"),
    QT_TRANSLATE_NOOP("VideoOptions", "Surround 3x1"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall Auto"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 2x1"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 1x2"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 2x2"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 3x1"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 3x2"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 4x1"),
    QT_TRANSLATE_NOOP("VideoOptions", "Wall 5x1"),
    QT_TRANSLATE_NOOP("VideoOptions", "Curved Screen"),
    QT_TRANSLATE_NOOP("VideoOptions", "Linear Panorama 180"),
    QT_TRANSLATE_NOOP("VideoOptions", "Linear Panorama 360"),
    QT_TRANSLATE_NOOP("VideoOptions", "Curved Panorama 180"),
    QT_TRANSLATE_NOOP("VideoOptions", "Curved Panorama 360"),
    QT_TRANSLATE_NOOP("VideoOptions", "Fisheye 180"),
    QT_TRANSLATE_NOOP("VideoOptions", "Fisheye 360"),
    QT_TRANSLATE_NOOP("VideoOptions", "Disabled"),
    QT_TRANSLATE_NOOP("VideoOptions", "NVIDIA 3D Vision"),
    QT_TRANSLATE_NOOP("VideoOptions", "NVIDIA 3D Surround"),
    QT_TRANSLATE_NOOP("VideoOptions", "Dual Output"),
    QT_TRANSLATE_NOOP("VideoOptions", "Oculus"),
    QT_TRANSLATE_NOOP("VideoOptions", "OpenVR"),
    QT_TRANSLATE_NOOP("VideoOptions", "OpenXR"),
    QT_TRANSLATE_NOOP("VideoOptions", "Side-by-Side"),
    QT_TRANSLATE_NOOP("VideoOptions", "Top-and-Bottom"),
    QT_TRANSLATE_NOOP("VideoOptions", "Interlaced"),
    QT_TRANSLATE_NOOP("VideoOptions", "Anaglyph"),
    QT_TRANSLATE_NOOP("VideoOptions", "Varjo"),
    QT_TRANSLATE_NOOP("VideoOptions", "Quad Buffer"),
};

// Both overloads end here, so a monitor mode and a stereo mode with the same display name get the
// same translation.
QString translated(const QString &name)
{
    // translate takes a C string, so the name goes through UTF-8; a name with no translation comes
    // back unchanged, and the English text is shown.
    return QCoreApplication::translate(VIDEO_OPTIONS_CONTEXT, name.toUtf8().constData());
}

} // namespace

// Gives the monitor mode's English name from the project library, as it is shown in the interface
// language.
QString videoOptionText(Pr::MonitorMode mode)
{
    return translated(Pr::toDisplayString(mode));
}

// Gives the stereo output's English name from the project library, in the same context as the
// monitor modes.
QString videoOptionText(Pr::StereoMode mode)
{
    return translated(Pr::toDisplayString(mode));
}

} // namespace App
