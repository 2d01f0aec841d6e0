#include <fs/FileSystem.h>
#include <fs/QmlRegistration.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_FsQml : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fs::FileSystem m_fs{m_config};

private Q_SLOTS:
    void initTestCase() { Fs::registerQmlSingleton(m_fs); }

    void pagesAskTheSingleton()
    {
        QTemporaryDir tmp;
        QVERIFY(Fakes::makeTree(tmp.path(), {"folder/", "file"}));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml 2.15
            import com.brakmor.browser 1.0
            QtObject {
                property string root
                property bool folderIsDir: Fs.isDir(root + "/folder")
                property bool fileIsDir: Fs.isDir(root + "/file")
                property bool fileIsFile: Fs.isFile(root + "/file")
                property bool missingIsFile: Fs.isFile(root + "/missing")
            })",
                          QUrl());
        const std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        object->setProperty("root", tmp.path());
        component.completeCreate();
        QCOMPARE(object->property("folderIsDir").toBool(), true);
        QCOMPARE(object->property("fileIsDir").toBool(), false);
        QCOMPARE(object->property("fileIsFile").toBool(), true);
        QCOMPARE(object->property("missingIsFile").toBool(), false);
        QCOMPARE(QQmlEngine::objectOwnership(&m_fs), QQmlEngine::CppOwnership);
    }
};

QTEST_GUILESS_MAIN(tst_FsQml)
#include "tst_fsqml.moc"
