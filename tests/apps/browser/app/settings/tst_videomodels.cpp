/*
 * Checks three settings models: VideoAppModel, whose Vulkan label follows the SDK internal version
 * set on it; VideoAppFilterModel, a proxy that hides rows by the SDK given through its "sdk"
 * property; and ResolutionPresetModel, a fixed list of 24 presets. Each slot builds its own
 * models, so no state passes between slots.
 */
#include <browser/app/settings/ResolutionPresetModel.h>
#include <browser/app/settings/VideoAppFilterModel.h>
#include <browser/app/settings/VideoAppModel.h>

#include <QSignalSpy>
#include <QTest>

using App::Private::ResolutionPresetModel;
using App::Private::VideoAppFilterModel;
using App::Private::VideoAppModel;
using QtExtras::KeyValueModelRoles;

namespace {

// Reads the ValueRole of column 0 row by row, so one helper checks both a source model and a proxy
// over it, in the order shown.
QStringList texts(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(KeyValueModelRoles::ValueRole).toString();
    return result;
}

// Fills only version and internalVersion; every other field keeps its default.
Pk::Sdk sdk(const QByteArray &version, quint16 internalVersion)
{
    Pk::Sdk result;
    result.version = version;
    result.internalVersion = internalVersion;
    return result;
}

} // namespace

class tst_VideoModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before any version is set, Vulkan is labelled experimental; at 54 the label is plain, and
    // the key of row 2 stays Vulkan either way.
    void videoAppTextsFollowTheInternalVersion()
    {
        VideoAppModel model;
        QCOMPARE(texts(model), (QStringList{"Auto", "OpenGL", "Vulkan (Experimental)"}));
        QCOMPARE(model.index(2, 0).data(KeyValueModelRoles::KeyRole).value<Pr::VideoApp>(), Pr::VideoApp::Vulkan);

        model.setSdkInternalVersion(54);
        QCOMPARE(texts(model), (QStringList{"Auto", "OpenGL", "Vulkan"}));

        // The spies start after the first change, so they count only the repeated call with the
        // same value, which must neither reset the model nor remove rows.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        model.setSdkInternalVersion(54);
        QCOMPARE(resets.count() + removals.count(), 0);
        QCOMPARE(model.property("sdkInternalVersion").toInt(), 54);
    }

    void filterHidesWhatTheSdkCannotUse_data()
    {
        QTest::addColumn<QVariant>("sdk");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no OpenGL after 2.18.1") << QVariant::fromValue(sdk("2.19", 56)) << QStringList{"Auto", "Vulkan"};
        QTest::newRow("2.18.1 offers all") << QVariant::fromValue(sdk("2.18.1", 55))
                                           << QStringList{"Auto", "OpenGL", "Vulkan"};
        QTest::newRow("no Vulkan up to 52") << QVariant::fromValue(sdk("2.15", 52)) << QStringList{"Auto", "OpenGL"};
        QTest::newRow("null sdk") << QVariant() << QStringList{"Auto", "OpenGL", "Vulkan (Experimental)"};
        QTest::newRow("no sdk record") << QVariant(QStringLiteral("sdk_2_19")) << QStringList{"Auto", "OpenGL"};
    }

    void filterHidesWhatTheSdkCannotUse()
    {
        QFETCH(QVariant, sdk);
        QFETCH(QStringList, shown);
        VideoAppModel source;
        // The source gets the internal version of the row's SDK so its labels match; an invalid
        // variant leaves it at 0.
        source.setSdkInternalVersion(sdk.isValid() ? sdk.value<Pk::Sdk>().internalVersion : 0);
        VideoAppFilterModel filter;
        filter.setSourceModel(&source);
        // Going through the Qt property system also checks that "sdk" is a declared property;
        // getSdk must be valid exactly when the row's variant was.
        filter.setProperty("sdk", sdk);
        QCOMPARE(texts(filter), shown);
        QCOMPARE(filter.getSdk().isValid(), sdk.isValid());

        // A null SDK lifts all hiding and brings back the three source rows.
        filter.setSdk(QVariant());
        QCOMPARE(filter.rowCount(), 3);
    }

    void resolutionPresets()
    {
        ResolutionPresetModel model;
        QCOMPARE(model.rowCount(), 24);
        QCOMPARE(model.roleNames().value(0), QByteArray("display"));
        QCOMPARE(model.roleNames().value(257), QByteArray("id"));
        QCOMPARE(model.roleNames().value(264), QByteArray("ratio"));
        // Row n holds preset n in its id role (257), so the enum order is the row order; rows 0
        // and 1, System and Custom, have no ratio (264), and role 258 is empty on every row.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(index.data(257).value<Pr::ResolutionPreset>(), static_cast<Pr::ResolutionPreset>(row));
            QCOMPARE(index.data(264).isValid(), row >= 2);
            QVERIFY(!index.data(258).isValid());
        }
        QCOMPARE(model.index(0, 0).data(0).toString(), QString("System"));
        QCOMPARE(model.index(1, 0).data(0).toString(), QString("Custom"));
        QCOMPARE(model.index(20, 0).data(0).toString(), QString("1280x1024"));
        QCOMPARE(model.index(20, 0).data(264).toString(), QString("4x3"));
        QCOMPARE(model.index(9, 0).data(264).toString(), QString("16x9"));
        QCOMPARE(model.index(16, 0).data(264).toString(), QString("16x10"));
        QCOMPARE(model.index(23, 0).data(0).toString(), QString("2560x2048"));
    }
};

QTEST_GUILESS_MAIN(tst_VideoModels)
#include "tst_videomodels.moc"
