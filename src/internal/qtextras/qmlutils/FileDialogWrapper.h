#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace QmlUtils {

// Lets QML open the desktop's modal file or folder chooser and learn the chosen path.
class FileDialogWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_)
    Q_PROPERTY(QString directory MEMBER directory_)
    Q_PROPERTY(QStringList nameFilters MEMBER nameFilters_)
    Q_PROPERTY(bool selectDirectory MEMBER selectDirectory_)
    // Kept for QML that sets it; a folder chooser always shows folders only.
    Q_PROPERTY(bool showDirsOnly MEMBER showDirsOnly_)

public:
    explicit FileDialogWrapper(QObject *parent = nullptr);

    // Blocks the calling QML handler in a nested event loop until the dialog closes. Call it
    // outside the delivery of an input event (Qt.callLater from a click): the nested loop reuses
    // the window's pointer event, and the click handler would return into a changed one.
    Q_INVOKABLE void openFileDialog();

Q_SIGNALS:
    void fileSelected(QString filepath);

private:
    QString title_;
    QString directory_;
    QStringList nameFilters_;
    bool selectDirectory_ = false;
    bool showDirsOnly_ = true;
};

// Registers FileDialogWrapper as the creatable "FileDialogWrapper" of "com.brakmor.browser" 1.0;
// the application calls it once at start-up.
void registerFileDialogWrapper();

} // namespace QmlUtils
