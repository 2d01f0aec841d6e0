/*
 * Keeps a mutex-guarded snapshot of screen sizes and ratios, taken from a replaceable source.
 */
#include "ScreenFacts.h"

#include <QGuiApplication>
#include <QScreen>

namespace Statistics {

ScreenFacts::ScreenFacts(Source source)
    : m_source(std::move(source))
{}

void ScreenFacts::capture()
{
    // The source runs before the lock is taken, so readers on worker threads wait only for the
    // move.
    QVector<Screen> screens = m_source();
    QMutexLocker lock(&m_mutex);
    m_screens = std::move(screens);
}

QVector<ScreenFacts::Screen> ScreenFacts::screens() const
{
    QMutexLocker lock(&m_mutex);
    return m_screens;
}

QVector<ScreenFacts::Screen> ScreenFacts::applicationScreens()
{
    QVector<Screen> result;
    // Without a QGuiApplication, under a plain QCoreApplication or with no application at all, no
    // screens are queried.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return result;
    for (const QScreen *screen : QGuiApplication::screens())
        result.append({screen->size(), screen->devicePixelRatio()});
    return result;
}

} // namespace Statistics
