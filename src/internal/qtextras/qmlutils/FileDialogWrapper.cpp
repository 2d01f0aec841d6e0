#include "FileDialogWrapper.h"

#include <base/QmlModules.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtQml>

namespace QmlUtils {

FileDialogWrapper::FileDialogWrapper(QObject *parent)
    : QObject(parent)
{}

void FileDialogWrapper::openFileDialog()
{
    // The QML window asking is no widget, so the chooser is made transient for it by hand, and it
    // is activated again afterwards: without a window manager nothing else gives the keyboard
    // back, and the window's next click would be spent on activating it.
    const QPointer<QWindow> owner = QGuiApplication::focusWindow();
    // A folder still to be made (the default install folder before the first install) would send
    // the chooser to the working folder: it opens in the nearest folder above that exists.
    QString start = directory_;
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString parent = QFileInfo(start).path();
        start = parent == start ? QString() : parent;
    }
    QFileDialog dialog(nullptr, title_, start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(selectDirectory_ ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (selectDirectory_)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setModal(true);
    dialog.setNameFilters(nameFilters_);
    connect(&dialog, &QFileDialog::fileSelected, this, &FileDialogWrapper::fileSelected);
    if (owner) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(owner);
    }
    dialog.exec();
    if (owner)
        owner->requestActivate();
}

void registerFileDialogWrapper()
{
    using Base::QmlModules::browser;
    qmlRegisterType<FileDialogWrapper>(browser.uri, browser.versionMajor, browser.versionMinor,
                                       "FileDialogWrapper");
}

} // namespace QmlUtils
