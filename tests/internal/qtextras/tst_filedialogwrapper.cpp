/*
 * Tests FileDialogWrapper, whose properties configure the QFileDialog that openFileDialog shows.
 * openFileDialog runs the dialog modally, so each case first schedules whenDialogShown. Its
 * polling timer fires inside the dialog's own event loop, records the dialog's settings, and
 * accepts or rejects it. After openFileDialog returns, the recorded settings and the fileSelected
 * signal are compared with what was set.
 */
#include <qtextras/qmlutils/FileDialogWrapper.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QTest>
#include <QSignalSpy>

#include <functional>

using QmlUtils::FileDialogWrapper;

namespace {

// Runs `answer` on the dialog as soon as it is shown inside the nested event loop.
void whenDialogShown(std::function<void(QFileDialog *)> answer)
{
    // A timer is used because openFileDialog does not return until the dialog closes; only events
    // run by the dialog's nested loop can reach the dialog.
    auto *poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // On early ticks there may be no modal widget, another kind of widget, or a dialog not yet
        // visible; the timer then keeps polling every millisecond.
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        // deleteLater rather than delete, since the timer is still inside its own timeout signal.
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

} // namespace

class tst_FileDialogWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        FileDialogWrapper wrapper;
        QCOMPARE(wrapper.property("title").toString(), QString());
        QCOMPARE(wrapper.property("directory").toString(), QString());
        QCOMPARE(wrapper.property("nameFilters").toStringList(), QStringList());
        QCOMPARE(wrapper.property("selectDirectory").toBool(), false);
        QCOMPARE(wrapper.property("showDirsOnly").toBool(), true);
    }

    void chooserReportsTheChosenPath_data()
    {
        QTest::addColumn<bool>("selectDirectory");
        QTest::addColumn<bool>("accept");

        QTest::newRow("file, accepted") << false << true;
        QTest::newRow("folder, accepted") << true << true;
        QTest::newRow("file, cancelled") << false << false;
    }
    void chooserReportsTheChosenPath()
    {
        QFETCH(bool, selectDirectory);
        QFETCH(bool, accept);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("project")));
        QFile file(dir.filePath(QStringLiteral("engine.project")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString chosen = selectDirectory ? dir.filePath(QStringLiteral("project"))
                                               : file.fileName();

        FileDialogWrapper wrapper;
        wrapper.setProperty("title", QStringLiteral("Open project"));
        wrapper.setProperty("directory", dir.path());
        wrapper.setProperty("nameFilters", QStringList{QStringLiteral("Projects (*.project)")});
        wrapper.setProperty("selectDirectory", selectDirectory);
        QSignalSpy selected(&wrapper, &FileDialogWrapper::fileSelected);

        QString title;
        QString directory;
        // Most recorded values start as something the checks below reject, so a dialog that never
        // showed fails the test.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        bool dirsOnly = false;
        bool modal = false;
        QStringList filters;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
        whenDialogShown([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            mode = dialog->fileMode();
            dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            modal = dialog->isModal();
            filters = dialog->nameFilters();
            acceptMode = dialog->acceptMode();
            if (accept) {
                dialog->selectFile(chosen);
                static_cast<QDialog *>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        // Blocks until the dialog closes; the answer scheduled above runs during this call.
        wrapper.openFileDialog();

        QCOMPARE(title, QStringLiteral("Open project"));
        QCOMPARE(directory, QDir(dir.path()).absolutePath());
        QCOMPARE(mode, selectDirectory ? QFileDialog::Directory : QFileDialog::ExistingFile);
        QCOMPARE(dirsOnly, selectDirectory);
        QVERIFY(modal);
        QCOMPARE(filters, QStringList{QStringLiteral("Projects (*.project)")});
        QCOMPARE(acceptMode, QFileDialog::AcceptOpen);
        // A cancelled dialog gives no fileSelected; an accepted one gives it once, carrying the
        // selected path.
        QCOMPARE(selected.count(), accept ? 1 : 0);
        if (accept)
            QCOMPARE(selected.first().first().toString(), chosen);
        // No modal dialog is left once openFileDialog has returned.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(tst_FileDialogWrapper)
#include "tst_filedialogwrapper.moc"
