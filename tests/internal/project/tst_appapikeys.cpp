/*
 * Checks the Pr helpers for application API flags: parsing keys into AppApi, key and display
 * strings of single APIs, numeric mask values, group predicates over AppApis sets, and filtering
 * by platform. Inputs that are not exactly one known API must produce empty strings and a soft
 * assertion, which expectSoftAssertion registers ahead of each such call. The platform
 * expectations describe a host where Visual Studio based APIs are unsupported.
 */
#include <project/AppApiKeys.h>

#include <QRegularExpression>
#include <QTest>

#include "EnumName.h"

using Pr::AppApi;
using Pr::AppApis;

namespace {

// QTest::ignoreMessage consumes one matching debug message and fails the test if it never arrives,
// so it is called once before every call that must assert; the pattern ties the assertion to
// AppApiKeys.cpp.
void expectSoftAssertion()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                         R"(^SOFT ASSERT: "false" in file .*AppApiKeys\.cpp, line \d+$)")));
}

} // namespace

class tst_AppApiKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Keys match regardless of case and surrounding blanks, but only as whole keys: "csdnc2", mask
    // names, display texts and the empty string give no API, shown as an empty name.
    void toAppApi_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("brakmor") << "brakmor" << "BScript";
        QTest::newRow("CSDNC between blanks") << " CSDNC " << "Cs_Dnc";
        QTest::newRow("VsSdlCpp") << "VsSdlCpp" << "Cpp_Sdl_Vs";
        QTest::newRow("cmakeqtcpp") << "cmakeqtcpp" << "Cpp_CMake_QtBased";
        QTest::newRow("key with a suffix") << "csdnc2" << QString();
        QTest::newRow("mask name") << "CPP_APIS" << QString();
        QTest::newRow("display text") << "C++ (CMake)" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toAppApi()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toAppApi(key)), name);
    }

    // Each single API has a lowercase key and a display text; the third check in appApiTexts shows
    // the display lookup also accepts the key in upper case.
    void appApiTexts_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");

        QTest::newRow("brakmor") << AppApi::BScript << "brakmor" << "BrakmorScript only";
        QTest::newRow("vs2015cpp") << AppApi::Cpp_Vs2015 << "vs2015cpp"
                                   << "C++ (Visual Studio 2015+)";
        QTest::newRow("vs2013cpp") << AppApi::Cpp_Vs2013 << "vs2013cpp"
                                   << "C++ (Visual Studio 2013 / 2015)";
        QTest::newRow("vssdlcpp") << AppApi::Cpp_Sdl_Vs << "vssdlcpp" << "C++ SDL2";
        QTest::newRow("gnumakecpp") << AppApi::Cpp_GnuMake << "gnumakecpp" << "C++ (GNU Make)";
        QTest::newRow("qmakecpp") << AppApi::Cpp_QMake << "qmakecpp" << "C++ (Qt-based)";
        QTest::newRow("cmakecpp") << AppApi::Cpp_CMake << "cmakecpp" << "C++ (CMake)";
        QTest::newRow("cmakeqtcpp") << AppApi::Cpp_CMake_QtBased << "cmakeqtcpp"
                                    << "C++ (CMake + Qt)";
        QTest::newRow("csdnc") << AppApi::Cs_Dnc << "csdnc" << "C# (.NET)";
        QTest::newRow("vscs") << AppApi::Cs_Vs << "vscs" << "C# (.NET Framework)";
    }

    void appApiTexts()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, key);
        QFETCH(QString, display);

        QCOMPARE(Pr::toString(api), key);
        QCOMPARE(Pr::toDisplayString(api), display);
        QCOMPARE(Pr::appApiStringToDisplayString(key.toUpper()), display);
    }

    // 0 has no flag, 3 has two, CPP_APIS is a mask and 1024 is a bit no API uses; each must be
    // refused by both text functions.
    void noTextsForAnythingButOneApi_data()
    {
        QTest::addColumn<AppApi>("api");

        QTest::newRow("no api") << AppApi(0);
        QTest::newRow("two flags") << AppApi(3);
        QTest::newRow("mask") << AppApi::CPP_APIS;
        QTest::newRow("unknown flag") << AppApi(1024);
    }

    void noTextsForAnythingButOneApi()
    {
        QFETCH(AppApi, api);

        expectSoftAssertion();
        QCOMPARE(Pr::toString(api), QString());
        expectSoftAssertion();
        QCOMPARE(Pr::toDisplayString(api), QString());
    }

    // A well-formed but unknown key gives an empty display text and one soft assertion.
    void displayOfUnknownKey()
    {
        expectSoftAssertion();
        QCOMPARE(Pr::appApiStringToDisplayString(QStringLiteral("vs2019cpp")), QString());
    }

    // Values are bit sums, e.g. CS_APIS 768 = 256 + 512, LINUX_APIS 497 = 1 + 16 + 32 + 64 + 128 +
    // 256, and WIN_APIS 1007 is every bit from 1 to 512 except 16.
    void masks_data()
    {
        QTest::addColumn<AppApi>("mask");
        QTest::addColumn<int>("bits");

        QTest::newRow("CPP_APIS") << AppApi::CPP_APIS << 254;
        QTest::newRow("VS_APIS") << AppApi::VS_APIS << 782;
        QTest::newRow("CS_APIS") << AppApi::CS_APIS << 768;
        QTest::newRow("WIN_APIS") << AppApi::WIN_APIS << 1007;
        QTest::newRow("LINUX_APIS") << AppApi::LINUX_APIS << 497;
        QTest::newRow("DEFAULT_API") << Pr::DEFAULT_API << 256;
    }

    void masks()
    {
        QFETCH(AppApi, mask);
        QFETCH(int, bits);

        QCOMPARE(int(mask), bits);
    }

    // Each predicate holds only for a non-empty set whose flags all lie in the group: script with
    // .NET is not C#, SDL with .NET Framework is Visual Studio but neither C++ nor C#, all C++
    // includes Windows-only APIs so it is not supported here, and any unknown bit makes every
    // predicate false.
    void groups_data()
    {
        QTest::addColumn<AppApis>("apis");
        QTest::addColumn<bool>("cpp");
        QTest::addColumn<bool>("cs");
        QTest::addColumn<bool>("vs");
        QTest::addColumn<bool>("platform");

        QTest::newRow("no api") << AppApis() << false << false << false << false;
        QTest::newRow("two cmake flavours")
            << (AppApi::Cpp_CMake | AppApi::Cpp_QMake) << true << false << false << true;
        QTest::newRow("gnu make") << AppApis(AppApi::Cpp_GnuMake) << true << false << false << true;
        QTest::newRow("visual studio c++")
            << AppApis(AppApi::Cpp_Vs2015) << true << false << true << false;
        QTest::newRow("script") << AppApis(AppApi::BScript) << false << false << false << true;
        QTest::newRow("dotnet") << AppApis(AppApi::Cs_Dnc) << false << true << true << true;
        QTest::newRow("dotnet framework") << AppApis(AppApi::Cs_Vs) << false << true << true
                                          << false;
        QTest::newRow("script with dotnet")
            << (AppApi::BScript | AppApi::Cs_Dnc) << false << false << false << true;
        QTest::newRow("sdl with dotnet framework")
            << (AppApi::Cpp_Sdl_Vs | AppApi::Cs_Vs) << false << false << true << false;
        QTest::newRow("all c++") << AppApis(AppApi::CPP_APIS) << true << false << false << false;
        QTest::newRow("unknown flag") << AppApis(AppApi(1024)) << false << false << false << false;
        QTest::newRow("known with unknown flag")
            << (AppApi::Cs_Dnc | AppApi(1024)) << false << false << false << false;
    }

    void groups()
    {
        QFETCH(AppApis, apis);
        QFETCH(bool, cpp);
        QFETCH(bool, cs);
        QFETCH(bool, vs);
        QFETCH(bool, platform);

        QCOMPARE(Pr::isCppApi(apis), cpp);
        QCOMPARE(Pr::isCsApi(apis), cs);
        QCOMPARE(Pr::isVsApi(apis), vs);
        QCOMPARE(Pr::isSupportedOnPlatform(apis), platform);
    }

    // Six APIs are expected, the same count as the bits set in LINUX_APIS.
    void allApisAreThoseOfThePlatform()
    {
        const QSet<AppApi> expected{AppApi::BScript,   AppApi::Cpp_GnuMake,
                                    AppApi::Cpp_QMake, AppApi::Cpp_CMake,
                                    AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc};
        QCOMPARE(Pr::getAllApis(), expected);
    }

    // Unsupported APIs are dropped and supported ones kept; an empty set, or one with only Windows
    // APIs, gives an empty set.
    void filterByPlatform_data()
    {
        QTest::addColumn<QSet<AppApi>>("apis");
        QTest::addColumn<QSet<AppApi>>("supported");

        QTest::newRow("none") << QSet<AppApi>() << QSet<AppApi>();
        QTest::newRow("mixed") << QSet<AppApi>{AppApi::Cs_Vs, AppApi::Cs_Dnc, AppApi::Cpp_Vs2013,
                                               AppApi::Cpp_CMake}
                               << QSet<AppApi>{AppApi::Cs_Dnc, AppApi::Cpp_CMake};
        QTest::newRow("windows only")
            << QSet<AppApi>{AppApi::Cpp_Vs2015, AppApi::Cpp_Sdl_Vs} << QSet<AppApi>();
    }

    void filterByPlatform()
    {
        QFETCH(QSet<AppApi>, apis);
        QFETCH(QSet<AppApi>, supported);

        QCOMPARE(Pr::filterByPlatform(apis), supported);
    }
};

// No GUI application object is needed here, since nothing in these tests touches screens.
QTEST_GUILESS_MAIN(tst_AppApiKeys)
#include "tst_appapikeys.moc"
