#pragma once

#include <QMutex>
#include <QSize>
#include <QVector>

#include <functional>

namespace Statistics {

// The screens as the GUI thread last saw them. Screens belong to the GUI thread, while reports
// are collected on workers: capture() copies them there, screens() hands the copy to any thread.
class ScreenFacts
{
public:
    struct Screen
    {
        QSize size; // in device-independent pixels
        qreal ratio = 1; // device pixel ratio
    };
    using Source = std::function<QVector<Screen>()>;

    explicit ScreenFacts(Source source = applicationScreens);

    // GUI thread only.
    void capture();
    QVector<Screen> screens() const;

    // The application's screens in Qt's order; none without a graphical application.
    static QVector<Screen> applicationScreens();

private:
    const Source m_source;
    mutable QMutex m_mutex;
    QVector<Screen> m_screens;
};

} // namespace Statistics
