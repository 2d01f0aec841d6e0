#include "ui/ApplicationFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtDebug>

namespace App {

namespace {

const char *const faces[] = {
    ":/fonts/Roboto-Black.ttf",  ":/fonts/Roboto-BlackItalic.ttf",  ":/fonts/Roboto-Bold.ttf",
    ":/fonts/Roboto-BoldItalic.ttf", ":/fonts/Roboto-Italic.ttf",   ":/fonts/Roboto-Light.ttf",
    ":/fonts/Roboto-LightItalic.ttf", ":/fonts/Roboto-Medium.ttf",  ":/fonts/Roboto-MediumItalic.ttf",
    ":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Thin.ttf",         ":/fonts/Roboto-ThinItalic.ttf",
};

} // namespace

bool loadApplicationFonts()
{
    bool all = true;
    for (const char *face : faces) {
        if (QFontDatabase::addApplicationFont(QLatin1String(face)) < 0) {
            qWarning() << "Cannot add the application font" << face;
            all = false;
        }
    }
    // The family as the font files name it: a family "Roboto Regular" does not exist, and asking
    // for it lets fontconfig substitute another family.
    QFont font(QStringLiteral("Roboto"), 10, QFont::Normal);
    QGuiApplication::setFont(font);
    return all;
}

} // namespace App
