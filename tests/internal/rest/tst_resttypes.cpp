/*
 * Checks the REST value types against the service's JSON: how an envelope's status, HTTP code and
 * timestamp are read from an object, how an error object yields its code and message, how both
 * print to a std::ostream, and how Error behaves as a Qt meta-type and as a QML value. Each data
 * function fills rows that the test of the same name reads with QFETCH, so a column added to one
 * must be fetched in the other under the same name and type.
 */
#include <rest/QmlRegistration.h>
#include <rest/Types.h>

#include <QRegularExpression>
#include <QTest>

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <sstream>

using Rest::BaseValue;
using Rest::Error;

namespace {

// Renders any value through its operator<< into a QString, so printed forms can be compared with
// QCOMPARE; T needs an ostream operator for this to compile.
template <class T>
QString streamed(const T &value)
{
    std::ostringstream stream;
    stream << value;
    return QString::fromStdString(stream.str());
}

} // namespace

// Lets BaseValue::Status be the type of a QTest data column.
Q_DECLARE_METATYPE(BaseValue::Status)

class tst_RestTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void envelopeHeader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<BaseValue::Status>("status");
        QTest::addColumn<int>("httpResponseCode");
        QTest::addColumn<quint64>("timestamp");
        using S = BaseValue::Status;
        // The status text is matched regardless of case, so "ok", "OK" and "Ok" all give Ok, while
        // any other text or a non-string status gives Unknown; fields missing from the object stay
        // 0.
        QTest::newRow("ok") << QByteArray(R"({"status":"ok","httpResponseCode":200,"timestamp":"1700000000123"})")
                            << S::Ok << 200 << quint64(1700000000123);
        QTest::newRow("ok in capitals") << QByteArray(R"({"status":"OK"})") << S::Ok << 0 << quint64(0);
        QTest::newRow("ok first capital") << QByteArray(R"({"status":"Ok"})") << S::Ok << 0 << quint64(0);
        QTest::newRow("error any case") << QByteArray(R"({"status":"eRRor","httpResponseCode":401})") << S::Error
                                        << 401 << quint64(0);
        QTest::newRow("other text") << QByteArray(R"({"status":"fine"})") << S::Unknown << 0 << quint64(0);
        QTest::newRow("boolean status") << QByteArray(R"({"status":true})") << S::Unknown << 0 << quint64(0);
        QTest::newRow("no status") << QByteArray(R"({"data":{}})") << S::Unknown << 0 << quint64(0);
        // Only a string made of digits alone is read as a timestamp: a JSON number, a letter or a
        // leading + each leave it 0.
        QTest::newRow("timestamp as number") << QByteArray(R"({"status":"ok","timestamp":5})") << S::Ok << 0
                                             << quint64(0);
        QTest::newRow("timestamp with a non-digit") << QByteArray(R"({"status":"ok","timestamp":"12a4"})") << S::Ok
                                                    << 0 << quint64(0);
        QTest::newRow("timestamp with a sign") << QByteArray(R"({"status":"ok","timestamp":"+5"})") << S::Ok << 0
                                               << quint64(0);
        // All 64 bits are read: 18446744073709551615 is 2^64-1 and is kept, while one more
        // overflows and gives 0 rather than wrapping.
        QTest::newRow("largest timestamp") << QByteArray(R"({"status":"ok","timestamp":"18446744073709551615"})")
                                           << S::Ok << 0 << quint64(18446744073709551615ull);
        QTest::newRow("timestamp too large") << QByteArray(R"({"status":"ok","timestamp":"18446744073709551616"})")
                                             << S::Ok << 0 << quint64(0);
        // An integral JSON code keeps its low 16 bits, so 70000 - 65536 = 4464 and -1 wraps to
        // 65535; a string, a fraction or a value past 32 bits gives 0.
        QTest::newRow("code keeps low 16 bits") << QByteArray(R"({"status":"ok","httpResponseCode":70000})") << S::Ok
                                                << 4464 << quint64(0);
        QTest::newRow("code as text") << QByteArray(R"({"status":"ok","httpResponseCode":"200"})") << S::Ok << 0
                                      << quint64(0);
        QTest::newRow("fractional code") << QByteArray(R"({"status":"ok","httpResponseCode":200.5})") << S::Ok << 0
                                         << quint64(0);
        QTest::newRow("code beyond 32 bits") << QByteArray(R"({"status":"ok","httpResponseCode":4294967496})")
                                             << S::Ok << 0 << quint64(0);
        QTest::newRow("negative code") << QByteArray(R"({"status":"ok","httpResponseCode":-1})") << S::Ok << 65535
                                       << quint64(0);
    }

    void envelopeHeader()
    {
        QFETCH(QByteArray, json);
        QFETCH(BaseValue::Status, status);
        QFETCH(int, httpResponseCode);
        QFETCH(quint64, timestamp);
        const BaseValue value = BaseValue::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(value.status, status);
        // httpResponseCode is a quint16, so it is widened to int to match the column.
        QCOMPARE(int(value.httpResponseCode), httpResponseCode);
        QCOMPARE(value.timestamp, timestamp);
    }

    void emptyEnvelopeIsUnknownAfterOneSoftAssertion()
    {
        // Text that is not JSON gives an empty object, and reading that raises one soft assertion
        // logged as a debug message; ignoreMessage fails the test if it does not arrive, and the
        // value keeps all its defaults.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^SOFT ASSERT: \"!obj_js.isEmpty\\(\\)\" in file .*Types\\.cpp, line \\d+$"));
        const BaseValue value = BaseValue::fromJson(QJsonDocument::fromJson("not json").object());
        QCOMPARE(value.status, BaseValue::Status::Unknown);
        QCOMPARE(value.httpResponseCode, quint16(0));
        QCOMPARE(value.timestamp, quint64(0));
    }

    void errorObject_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The row holds only while Error::AuthIdNotFound equals the 1003 sent; the message is
        // taken as given.
        QTest::newRow("service error") << QByteArray(R"({"code":1003,"message":"Auth-Id not found"})")
                                       << int(Error::AuthIdNotFound) << "Auth-Id not found";
        QTest::newRow("unknown code without message") << QByteArray(R"({"code":4242})") << 4242 << "";
        QTest::newRow("no code") << QByteArray(R"({"message":"Oops"})") << 0 << "Oops";
        QTest::newRow("code as text") << QByteArray(R"({"code":"1003"})") << 0 << "";
        // As in the envelope, the code keeps its low 16 bits, 66536 - 65536 = 1000; a string or
        // 1e12 gives 0, and a non-string message gives an empty one.
        QTest::newRow("code keeps low 16 bits") << QByteArray(R"({"code":66536})") << 1000 << "";
        QTest::newRow("code beyond 32 bits") << QByteArray(R"({"code":1e12})") << 0 << "";
        QTest::newRow("message not a string") << QByteArray(R"({"code":1,"message":42})") << 1 << "";
        QTest::newRow("empty object") << QByteArray("{}") << 0 << "";
    }

    void errorObject()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Error error(QJsonDocument::fromJson(json).object());
        QCOMPARE(int(error.code), code);
        QCOMPARE(error.message, message);
    }

    void defaultErrorIsUnfinished()
    {
        // A default Error carries the Unfinished code and a null message, so it equals one built
        // from those.
        QCOMPARE(Error(), Error(Error::Unfinished, QString()));
        QVERIFY(Error().message.isEmpty());
    }

    void errorEquality_data()
    {
        QTest::addColumn<Error>("other");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << Error(1008, "Wrong login") << true;
        QTest::newRow("message case") << Error(1008, "wrong login") << false;
        QTest::newRow("code") << Error(1009, "Wrong login") << false;
    }

    void errorEquality()
    {
        QFETCH(Error, other);
        QFETCH(bool, equal);
        // Equality compares both code and message, the message case-sensitively, and != is checked
        // to give the opposite answer in each row.
        QCOMPARE(Error(1008, "Wrong login") == other, equal);
        QCOMPARE(Error(1008, "Wrong login") != other, !equal);
    }

    void debugForms()
    {
        QCOMPARE(streamed(BaseValue{BaseValue::Status::Ok, 200, 5}),
                 QString("{status: ok, httpResponseCode: 200, timestamp: 5}"));
        QCOMPARE(streamed(BaseValue{BaseValue::Status::Error, 401, 7}),
                 QString("{status: error, httpResponseCode: 401, timestamp: 7}"));
        // An Unknown status prints as empty text while the other fields print as usual; Error's
        // form below separates its fields by a semicolon, not a comma.
        QCOMPARE(streamed(BaseValue{BaseValue::Status::Unknown, 200, 5}),
                 QString("{status: , httpResponseCode: 200, timestamp: 5}"));
        // Error::NetworkError prints as code 1, and an empty message leaves nothing after its
        // label.
        QCOMPARE(streamed(Error(Error::NetworkError, QString())), QString("{code: 1; message: }"));
        QCOMPARE(streamed(Error(1003, "Auth-Id not found")), QString("{code: 1003; message: Auth-Id not found}"));
    }

    void errorIsAMetaTypeNamedAfterItself()
    {
        const Error error(2001, "Expired");
        // The meta-type is registered under its full namespaced name, and a value must come back
        // equal after a round trip through QVariant.
        QCOMPARE(QMetaType::typeName(qMetaTypeId<Error>()), "Rest::Error");
        QCOMPARE(QVariant::fromValue(error).value<Error>(), error);
    }

    void pagesReadErrorValuesAndCodes()
    {
        // Registration has to come before the component is compiled, or the com.brakmor.rest
        // import cannot be resolved.
        Rest::registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml 2.15
            import com.brakmor.rest 1.0
            QtObject {
                property var error
                property int code: error ? error.code : -1
                property string message: error ? error.message : ""
                property bool sessionExpired: code === Error.ApiExpiredAuthId
                property int verificationCodeMissing: Error.ApiVerificationCodeIdNotFound
            })",
                          QUrl());
        // Creation is split so that the error property is set before completeCreate; the
        // unique_ptr deletes the object returned to the caller, and QVERIFY2 shows any compile
        // error.
        const std::unique_ptr<QObject> page(component.beginCreate(engine.rootContext()));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setProperty("error", QVariant::fromValue(Error(2001, "Expired")));
        component.completeCreate();
        // QML reads code and message as properties of the value, and the Error enum is visible to
        // it: 2001 must equal ApiExpiredAuthId, and ApiVerificationCodeIdNotFound must read 5110.
        QCOMPARE(page->property("code").toInt(), 2001);
        QCOMPARE(page->property("message").toString(), QString("Expired"));
        QCOMPARE(page->property("sessionExpired").toBool(), true);
        QCOMPARE(page->property("verificationCodeMissing").toInt(), 5110);

        QQmlComponent creating(&engine);
        // Error is registered as a type QML cannot create, so instantiating it fails at compile
        // time with the registration's reason in the error text.
        creating.setData("import com.brakmor.rest 1.0\nError {}", QUrl());
        QVERIFY(creating.isError());
        QVERIFY2(creating.errorString().contains("REST Service error value."), qPrintable(creating.errorString()));
    }
};

// Runs with a QCoreApplication and no GUI; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_RestTypes)
#include "tst_resttypes.moc"
