/*
 * Shows a tray icon whose context menu has three entries, and choosing an entry only emits one of
 * the class's signals; a single click on the icon also emits show. The window's owner calls
 * followWindowVisibility so that just one of Open and Minimize is enabled, and calls updateItems
 * after the language changes.
 */
#include "SystemTray.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>

namespace App {

SystemTray::SystemTray(QObject *parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
{
    // Each addAction overload connects the action's triggered signal straight to a signal of this
    // object, so choosing an entry emits show, minimize or quit and does nothing else.
    m_open = m_menu->addAction(QString(), this, &SystemTray::show);
    m_minimize = m_menu->addAction(QString(), this, &SystemTray::minimize);
    m_quit = m_menu->addAction(QString(), this, &SystemTray::quit);
    for (QAction *action : {m_open, m_minimize, m_quit})
        action->setShortcut(QKeySequence());
    updateItems();

    m_icon = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/icons/trayicon.ico")));
    m_icon->setContextMenu(m_menu.get());
    m_icon->setVisible(true);
    // The context request opens the menu through the icon itself; a double click does nothing.
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT show();
            });
}

SystemTray::~SystemTray()
{
    // The explicit resets fix the order: the menu goes first, whatever the member declaration
    // order would give.
    m_menu.reset();
    m_icon.reset();
}

void SystemTray::setMinimizeActionEnabled(bool enabled)
{
    m_minimize->setEnabled(enabled);
}

bool SystemTray::minimizeActionEnabled() const
{
    return m_minimize->isEnabled();
}

void SystemTray::setMaximizeActionEnabled(bool enabled)
{
    m_open->setEnabled(enabled);
}

bool SystemTray::maximizeActionEnabled() const
{
    return m_open->isEnabled();
}

void SystemTray::followWindowVisibility(int visibility)
{
    // Example: QWindow::Minimized gives away true, so Open is enabled and Minimize disabled;
    // QWindow::Windowed gives the reverse.
    const bool away = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
    setMinimizeActionEnabled(!away);
    setMaximizeActionEnabled(away);
}

void SystemTray::updateItems()
{
    // The texts are looked up in the "QObject" translation context, so their translations must be
    // filed under that context.
    m_open->setText(QCoreApplication::translate("QObject", "Open Quillory"));
    m_minimize->setText(QCoreApplication::translate("QObject", "Minimize to tray"));
    m_quit->setText(QCoreApplication::translate("QObject", "Quit Quillory"));
}

} // namespace App
