#include "FileDialogWrapper.h"

#include <base/QmlModules.h>

#include <QApplication>
#include <QFileDialog>
#include <QtQml>

namespace QmlUtils {

FileDialogWrapper::FileDialogWrapper(QObject *parent)
    : QObject(parent)
{}

void FileDialogWrapper::openFileDialog()
{
    QFileDialog dialog(QApplication::activeWindow(), title_, directory_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(selectDirectory_ ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (selectDirectory_)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setModal(true);
    dialog.setNameFilters(nameFilters_);
    connect(&dialog, &QFileDialog::fileSelected, this, &FileDialogWrapper::fileSelected);
    dialog.exec();
}

void registerFileDialogWrapper()
{
    using Base::QmlModules::browser;
    qmlRegisterType<FileDialogWrapper>(browser.uri, browser.versionMajor, browser.versionMinor,
                                       "FileDialogWrapper");
}

} // namespace QmlUtils
