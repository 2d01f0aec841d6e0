#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace App {

// Quillory's icon in the desktop's notification area, with its menu: open the window, minimise it
// to the tray, quit. It only turns clicks into signals; the application decides what they do.
class SystemTray : public QObject
{
    Q_OBJECT
public:
    explicit SystemTray(QObject *parent = nullptr);
    ~SystemTray() override;

    void setMinimizeActionEnabled(bool enabled);
    bool minimizeActionEnabled() const;
    void setMaximizeActionEnabled(bool enabled);
    bool maximizeActionEnabled() const;

    // Enables only the entry that changes the window's QWindow::Visibility: open while the window
    // is hidden or minimised, minimise otherwise.
    void followWindowVisibility(int visibility);

    // Sets the entry texts again, in the language now installed.
    void updateItems();

    QSystemTrayIcon *icon() const { return m_icon.get(); }
    QMenu *menu() const { return m_menu.get(); }

Q_SIGNALS:
    void show();
    void minimize();
    void quit();

private:
    // Destroyed in reverse order: the menu goes before the icon that shows it.
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_open = nullptr;
    QAction *m_minimize = nullptr;
    QAction *m_quit = nullptr;
};

} // namespace App
