/*
 * Keeps at most one loaded translator installed and changes the layout direction along with it.
 * The destructor restores left-to-right, so later tests start from the default.
 */
#include "Translations.h"

#include <QGuiApplication>
#include <QLocale>

namespace Fakes {

Translations::~Translations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

bool Translations::use(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    // A failed load leaves the current translator and direction as they were.
    if (!translator->load(QStringLiteral(":/l10n/Quillory_%1.qm").arg(code)))
        return false;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    // As the program does: Arabic lays the window out from the right.
    QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
    return true;
}

} // namespace Fakes
