#include "ui/ApplicationFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

#include <cstddef>

namespace App {

namespace {

const char *const DEFAULT_FACE = ":/fonts/Roboto-Regular.ttf";
// The weights that the pages' texts and controls use besides the regular one.
const char *const PAGE_FACES[] = {":/fonts/Roboto-Bold.ttf", ":/fonts/Roboto-Medium.ttf"};
// No text of the pages asks for these.
const char *const OTHER_FACES[] = {
    ":/fonts/Roboto-Black.ttf",         ":/fonts/Roboto-BlackItalic.ttf", ":/fonts/Roboto-BoldItalic.ttf",
    ":/fonts/Roboto-Italic.ttf",        ":/fonts/Roboto-Light.ttf",       ":/fonts/Roboto-LightItalic.ttf",
    ":/fonts/Roboto-MediumItalic.ttf",  ":/fonts/Roboto-Thin.ttf",        ":/fonts/Roboto-ThinItalic.ttf",
};

bool addFace(const char *face)
{
    if (QFontDatabase::addApplicationFont(QLatin1String(face)) >= 0)
        return true;
    qWarning() << "Cannot add the application font" << face;
    return false;
}

template <std::size_t N>
bool addFaces(const char *const (&faces)[N])
{
    bool all = true;
    for (const char *face : faces)
        all = addFace(face) && all;
    return all;
}

} // namespace

bool loadApplicationFonts()
{
    const bool regular = loadDefaultFace();
    const bool pages = loadPageFaces();
    return loadOtherFaces() && regular && pages;
}

bool loadDefaultFace()
{
    const bool added = addFace(DEFAULT_FACE);
    // The family as the font files name it: a family "Roboto Regular" does not exist, and asking
    // for it lets fontconfig substitute another family.
    QFont font(QStringLiteral("Roboto"), 10, QFont::Normal);
    QGuiApplication::setFont(font);
    return added;
}

bool loadPageFaces()
{
    return addFaces(PAGE_FACES);
}

bool loadOtherFaces()
{
    return addFaces(OTHER_FACES);
}

} // namespace App
