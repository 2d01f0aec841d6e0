/*
 * The path goes in first so that setStyle finds the style under ":/qml"; Material is the fallback.
 */
#include "ui/ApplicationStyle.h"

#include <QQuickStyle>
#include <QString>

namespace App {

void applyApplicationStyle()
{
    QQuickStyle::addStylePath(QStringLiteral(":/qml"));
    QQuickStyle::setStyle(QStringLiteral("QuilloryStyle"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Material"));
}

} // namespace App
