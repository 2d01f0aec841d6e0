/*
 * Tests KeyValueModel, a flat list model built from key and text pairs, with QString, QByteArray
 * and enumeration keys. checkRows builds a model from the pairs under a model tester and reads
 * each row back through the display, value and key roles.
 */
#include <qtextras/modelview/KeyValueModel.h>

#include <fakes/qtextras/ModelChecks.h>

#include <QTest>

using Fakes::startModelTester;
using QtExtras::KeyValueModel;
using QtExtras::KeyValueModelRoles;

class tst_KeyValueModel : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM registers the enumeration's meta type, which checkRows compares against the key's
    // type.
    enum class Video { Auto, Vulkan, OpenGL };
    Q_ENUM(Video)

private:
    // For every row, the display and value roles give the text, and the key role gives a QVariant
    // whose type is exactly K. The role after ValueRole and EditRole give an invalid QVariant.
    template <typename K>
    void checkRows(const QVector<std::pair<K, QString>> &pairs)
    {
        KeyValueModel<K, QString> model(pairs);
        const auto tester = startModelTester(&model);
        QCOMPARE(model.rowCount(), pairs.size());
        for (int row = 0; row < pairs.size(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(model.data(index, Qt::DisplayRole), QVariant(pairs[row].second));
            QCOMPARE(model.data(index, KeyValueModelRoles::ValueRole), QVariant(pairs[row].second));
            const QVariant key = model.data(index, KeyValueModelRoles::KeyRole);
            QCOMPARE(key.userType(), qMetaTypeId<K>());
            QCOMPARE(key.value<K>(), pairs[row].first);
            QVERIFY(!model.data(index, KeyValueModelRoles::ValueRole + 1).isValid());
            QVERIFY(!model.data(index, Qt::EditRole).isValid());
        }
    }

private Q_SLOTS:
    void rolesAreNumberedAfterTheUserRole()
    {
        // Qt::UserRole is 256, so the key role is the first role after it and the value role the
        // second; QML sees them as "key" and "value".
        QCOMPARE(int(KeyValueModelRoles::KeyRole), 257);
        QCOMPARE(int(KeyValueModelRoles::ValueRole), 258);
        KeyValueModel<QString, QString> model({});
        const QHash<int, QByteArray> expected{{257, "key"}, {258, "value"}};
        QCOMPARE(model.roleNames(), expected);
        QCOMPARE(model.rowCount(), 0);
    }

    void textKeys()
    {
        checkRows<QString>({{QStringLiteral("a"), QStringLiteral("A")},
                            {QStringLiteral("b"), QStringLiteral("B")}});
    }

    void byteStringKeys()
    {
        checkRows<QByteArray>({{QByteArrayLiteral("sdk-1"), QStringLiteral("SDK 1")},
                               {QByteArrayLiteral("sdk-2"), QStringLiteral("SDK 2")}});
    }

    // QML must receive the enumeration, not a number without a type.
    void enumerationKeysKeepTheirType()
    {
        checkRows<Video>({{Video::Vulkan, QStringLiteral("Vulkan")},
                          {Video::Auto, QStringLiteral("Automatic")},
                          {Video::OpenGL, QStringLiteral("OpenGL")}});
    }
};

QTEST_GUILESS_MAIN(tst_KeyValueModel)
#include "tst_keyvaluemodel.moc"
