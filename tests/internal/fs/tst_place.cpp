#include <fs/Place.h>

#include <fakes/base/MountNamespace.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/Devices.h>
#include <fakes/fs/FileTree.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each case as this machine shows the devices, with the tables of mounts naming others than stat
// gives, and on btrfs, where they do.
void addDevicesRows()
{
    QTest::addColumn<Fakes::Devices>("devices");
    for (const Fakes::Devices devices : Fakes::devicesMet())
        QTest::newRow(qPrintable(Fakes::devicesRowName(QString(), devices))) << devices;
}

} // namespace

class tst_Place : public QObject
{
    Q_OBJECT

private slots:
    // The way down to a folder shown through a bind mount is named by the folders on it, never by
    // a link beside one that leads to the same folder.
    void theWayBelowAFolderNamesNoLink_data() { addDevicesRows(); }

    void theWayBelowAFolderNamesNoLink()
    {
        QFETCH(Fakes::Devices, devices);
        QUILLORY_MEET_DEVICES(devices);
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QTemporaryDir tmp;
        QStringList tree{"outer/shown/", "elsewhere/Inner/f"};
        // Many, so that one of them comes before the folder in the listing.
        for (int i = 0; i < 12; ++i)
            tree << QStringLiteral("elsewhere/link%1 -> Inner").arg(i);
        QVERIFY(Fakes::makeTree(tmp.path(), tree));
        QVERIFY(Fakes::bindMount(tmp.path() + "/elsewhere", tmp.path() + "/outer/shown"));

        QCOMPARE(Fs::placeBelow(tmp.path() + "/outer/shown/Inner", tmp.path() + "/outer"),
                 tl::make_optional(QStringLiteral("shown/Inner")));
        QCOMPARE(Fs::nesting(tmp.path() + "/outer/shown/Inner", tmp.path() + "/outer"), Fs::Nesting::Inside);
        // Under its own path too: a removal of the outer folder would reach it through the mount.
        QCOMPARE(Fs::nesting(tmp.path() + "/elsewhere/Inner", tmp.path() + "/outer"), Fs::Nesting::Inside);
        QCOMPARE(Fs::nesting(tmp.path() + "/elsewhere", tmp.path() + "/outer/shown/Inner"), Fs::Nesting::Elsewhere);
    }

    // Two folders bound one over the other at the same place: what is shown there is the later
    // one, which lies inside the outer folder.
    void aFolderBoundOverAnotherIsWhereItIs_data() { addDevicesRows(); }

    void aFolderBoundOverAnotherIsWhereItIs()
    {
        QFETCH(Fakes::Devices, devices);
        QUILLORY_MEET_DEVICES(devices);
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QTemporaryDir tmp;
        QVERIFY(Fakes::makeTree(tmp.path(), {"outer/inner/f", "apart/g", "point/"}));
        QVERIFY(Fakes::bindMount(tmp.path() + "/apart", tmp.path() + "/point"));
        QVERIFY(Fakes::bindMount(tmp.path() + "/outer/inner", tmp.path() + "/point"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/point/f"));

        QCOMPARE(Fs::nesting(tmp.path() + "/point", tmp.path() + "/outer"), Fs::Nesting::Inside);
        QCOMPARE(Fs::nesting(tmp.path() + "/point/new", tmp.path() + "/outer"), Fs::Nesting::Inside);
        QCOMPARE(Fs::nesting(tmp.path() + "/point", tmp.path() + "/apart"), Fs::Nesting::Elsewhere);
    }

    // A folder bound at a place inside another mount's place, then hidden by a later bind over a
    // folder above it: what is shown there is the later mount's, and a folder listed by that path
    // is the same place as by its own path.
    void aMountHiddenByALaterOneAboveIsNotWhatIsShown_data() { addDevicesRows(); }

    void aMountHiddenByALaterOneAboveIsNotWhatIsShown()
    {
        QFETCH(Fakes::Devices, devices);
        QUILLORY_MEET_DEVICES(devices);
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QTemporaryDir tmp;
        QVERIFY(Fakes::makeTree(tmp.path(), {"data/P/inner/f", "other/g", "m/P/", "c/"}));
        QVERIFY(Fakes::bindMount(tmp.path() + "/other", tmp.path() + "/m/P"));
        QVERIFY(Fakes::bindMount(tmp.path() + "/data", tmp.path() + "/m"));
        QVERIFY(Fakes::bindMount(tmp.path() + "/data/P/inner", tmp.path() + "/c"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/m/P/inner/f"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/c/f"));
        QCOMPARE(Fs::nesting(tmp.path() + "/c/new", tmp.path() + "/data/P"), Fs::Nesting::Inside);
        QCOMPARE(Fs::nesting(tmp.path() + "/c/new", tmp.path() + "/m/P"), Fs::Nesting::Inside);
        QCOMPARE(Fs::nesting(tmp.path() + "/m/P/new", tmp.path() + "/other"), Fs::Nesting::Elsewhere);
    }

    // A path below a folder this user may not pass through cannot be walked up to the root: where
    // it lies is not known, though nothing met on the way is the other folder, and it is never
    // told to lie elsewhere. A path that can be walked up is told apart from that folder all the same.
    void aPathBelowAFolderThatCannotBeLeftLiesNowhereKnown()
    {
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QTemporaryDir tmp;
        QVERIFY(Fakes::makeTree(tmp.path(), {"closed/inner/", "apart/"}));
        const QString closed = tmp.path() + "/closed";
        const QFileDevice::Permissions open = QFileInfo(closed).permissions();
        QVERIFY(QFile::setPermissions(closed, {}));
        const auto reopened = qScopeGuard([&] { QFile::setPermissions(closed, open); });

        QCOMPARE(Fs::nesting(closed + "/inner/new", tmp.path() + "/apart"), Fs::Nesting::Unknown);
        QVERIFY(!Fs::PlaceCheck().canBeLookedAt(closed + "/inner"));
        QCOMPARE(Fs::nesting(tmp.path() + "/apart/new", closed), Fs::Nesting::Elsewhere);
    }
};

QTEST_GUILESS_MAIN(tst_Place)

#include "tst_place.moc"
