#include "ui/ApplicationFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

namespace App {

namespace {

const char *const DEFAULT_FACE = ":/fonts/Roboto-Regular.ttf";
const char *const OTHER_FACES[] = {
    ":/fonts/Roboto-Black.ttf",  ":/fonts/Roboto-BlackItalic.ttf",  ":/fonts/Roboto-Bold.ttf",
    ":/fonts/Roboto-BoldItalic.ttf", ":/fonts/Roboto-Italic.ttf",   ":/fonts/Roboto-Light.ttf",
    ":/fonts/Roboto-LightItalic.ttf", ":/fonts/Roboto-Medium.ttf",  ":/fonts/Roboto-MediumItalic.ttf",
    ":/fonts/Roboto-Thin.ttf",         ":/fonts/Roboto-ThinItalic.ttf",
};

bool addFace(const char *face)
{
    if (QFontDatabase::addApplicationFont(QLatin1String(face)) >= 0)
        return true;
    qWarning() << "Cannot add the application font" << face;
    return false;
}

} // namespace

bool loadApplicationFonts()
{
    const bool regular = loadDefaultFace();
    return loadOtherFaces() && regular;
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

bool loadOtherFaces()
{
    bool all = true;
    for (const char *face : OTHER_FACES)
        all = addFace(face) && all;
    return all;
}

} // namespace App
