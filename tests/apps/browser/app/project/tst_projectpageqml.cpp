// The projects page's types as QML sees them: the dialogs make the option lists and proxies,
// and only read the enumerations of the presenter's list models.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// Each test builds its own QQmlEngine and loads a one-line QML document from memory that imports
// the module, so the registrations are checked as QML code meets them.
class tst_ProjectPageQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creatable_data()
    {
        QTest::addColumn<QString>("type");
        // Every type that QML may instantiate from com.brakmor.browser; a new creatable type
        // belongs in this list.
        for (const char *type :
             {"PrAddonListModel", "PrAddonIdFilterModel", "PrAddonDepsFilterModel", "PrAssetListModel",
              "PrAssetIdFilterModel", "PrAssetDepsFilterModel", "CompatibleSdkFilterModel", "SdkSortModel",
              "BinTypeModel", "AppTemplateModel", "AppTemplateSdkFilterModel", "SingleAppTemplateFilterModel",
              "AppApiModel", "AppApiFilterModel", "ProjConfigAppApiFilterModel", "RunAppModel",
              "DemoSdkFilterModel", "PrecisionModel", "PrecisionFilterModel", "SinglePrecisionFilterModel",
              "IdeToolModel"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }

    void creatable()
    {
        QFETCH(QString, type);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // An empty URL is enough for a document with no relative imports; failures are reported
        // through errorString below.
        component.setData(QStringLiteral("import com.brakmor.browser 1.0\n%1 {}\n").arg(type).toUtf8(), QUrl());
        // The created object has no parent, so the unique_ptr deletes it when the test ends.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The C++ class must be App::Private with the same name as the QML type, so each QML name
        // maps to its own class.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()),
                 QStringLiteral("App::Private::") + type);
    }

    void enumsOnly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("value");
        // Expected enum values as plain ints; PluginModel's value is given relative to
        // Qt::UserRole.
        QTest::newRow("SdkModel") << "SdkModel" << "InternalVersionRole" << 265;
        QTest::newRow("PrAddonModel") << "PrAddonModel" << "AddonRole" << 264;
        QTest::newRow("PrAssetModel") << "PrAssetModel" << "AssetRole" << 264;
        QTest::newRow("PluginModel") << "PluginModel" << "CheckedRole" << Qt::UserRole + 5;
    }

    void theProjectTaskIsNoTypeToMake()
    {
        QQmlEngine engine;
        QQmlComponent made(&engine);
        made.setData("import com.brakmor.project 1.0\nAsyncTask {}\n", QUrl());
        // AsyncTask is known to QML but refused at creation, and the refusal carries the reason
        // text checked next.
        QVERIFY(made.isError());
        QVERIFY2(made.errorString().contains(QLatin1String("Project task delegate.")),
                 qPrintable(made.errorString()));
    }

    // Until the composition root registers the project list as a singleton, QML sees no such name.
    void projectListIsNoTypeOfItsOwn()
    {
        QQmlEngine engine;
        QQmlComponent read(&engine);
        read.setData("import QtQml 2.15\nimport com.brakmor.browser 1.0 as Bro\n"
                     "QtObject { property bool found: Bro.ProjectModel !== undefined }\n",
                     QUrl());
        const std::unique_ptr<QObject> object(read.create());
        QVERIFY2(object, qPrintable(read.errorString()));
        QCOMPARE(object->property("found"), QVariant(false));
    }

    void enumsOnly()
    {
        QFETCH(QString, type);
        QFETCH(QString, role);
        QFETCH(int, value);
        QQmlEngine engine;
        QQmlComponent made(&engine);
        made.setData(QStringLiteral("import com.brakmor.browser 1.0\n%1 {}\n").arg(type).toUtf8(), QUrl());
        // Instantiation fails with the uncreatable reason, yet the second component on the same
        // engine still reads an enum value through the type name.
        QVERIFY(made.isError());
        QVERIFY2(made.errorString().contains(QLatin1String("Exposes enums only")), qPrintable(made.errorString()));

        QQmlComponent read(&engine);
        read.setData(QStringLiteral("import QtQml 2.15\nimport com.brakmor.browser 1.0\n"
                                    "QtObject { property int role: %1.%2 }\n")
                         .arg(type, role)
                         .toUtf8(),
                     QUrl());
        const std::unique_ptr<QObject> object(read.create());
        QVERIFY2(object, qPrintable(read.errorString()));
        QCOMPARE(object->property("role").toInt(), value);
    }
};

QTEST_MAIN(tst_ProjectPageQml)
#include "tst_projectpageqml.moc"
