/*
 * Table-driven Qt tests for the engine key conversions. Text keys are parsed into VideoApp and
 * SoundApp values, and each value is turned back into its key and, for video, into a display text
 * that depends on a number. Each test slot reads its rows from the matching _data slot. Parse
 * results are compared by enumerator name through nameOf, so a null expected name marks a key that
 * must be rejected.
 */
#include <project/EngineKeys.h>

#include <QTest>

#include "EnumName.h"

using Pr::SoundApp;
using Pr::VideoApp;

class tst_EngineKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toVideoApp_data()
    {
        // Parsing ignores letter case and accepts several aliases for one value, as "DX", "dx11"
        // and "Direct3D11" show. Blanks are not trimmed, and the display text "DirectX11" is not a
        // key.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("auto") << "auto" << "VideoAuto";
        QTest::newRow("DX") << "DX" << "DirectX11";
        QTest::newRow("dx11") << "dx11" << "DirectX11";
        QTest::newRow("Direct3D11") << "Direct3D11" << "DirectX11";
        QTest::newRow("dx12") << "dx12" << "DirectX12";
        QTest::newRow("direct3d12") << "direct3d12" << "DirectX12";
        QTest::newRow("gl") << "gl" << "OpenGL";
        QTest::newRow("OpenGL") << "OpenGL" << "OpenGL";
        QTest::newRow("vk") << "vk" << "Vulkan";
        QTest::newRow("VULKAN") << "VULKAN" << "Vulkan";
        QTest::newRow("null") << "null" << "VideoNull";
        QTest::newRow("leading blank") << " dx11" << QString();
        QTest::newRow("trailing blank") << "dx11 " << QString();
        QTest::newRow("display text") << "DirectX11" << QString();
        QTest::newRow("prefix of a key") << "direct3d" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toVideoApp()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toVideoApp(key)), name);
    }

    void videoAppTexts_data()
    {
        QTest::addColumn<VideoApp>("app");
        QTest::addColumn<QString>("key");
        // The display text is checked on both sides of 54. Only DirectX12 and Vulkan change there:
        // they carry "(Experimental)" before 54 and lose it from 54 on.
        QTest::addColumn<QString>("displayBefore54");
        QTest::addColumn<QString>("displayFrom54");

        QTest::newRow("auto") << VideoApp::VideoAuto << "auto" << "Auto" << "Auto";
        QTest::newRow("dx11") << VideoApp::DirectX11 << "dx11" << "DirectX11" << "DirectX11";
        QTest::newRow("dx12") << VideoApp::DirectX12 << "dx12" << "DirectX12 (Experimental)"
                              << "DirectX12";
        QTest::newRow("gl") << VideoApp::OpenGL << "gl" << "OpenGL" << "OpenGL";
        QTest::newRow("vk") << VideoApp::Vulkan << "vk" << "Vulkan (Experimental)" << "Vulkan";
        QTest::newRow("null") << VideoApp::VideoNull << "null" << "Null" << "Null";
        // 6 lies past the values listed above, so each conversion must give a null string.
        QTest::newRow("unknown") << VideoApp(6) << QString() << QString() << QString();
    }

    void videoAppTexts()
    {
        QFETCH(VideoApp, app);
        QFETCH(QString, key);
        QFETCH(QString, displayBefore54);
        QFETCH(QString, displayFrom54);

        QCOMPARE(Pr::toString(app), key);
        // 0 is the lowest value, 53 the last before the switch, 54 the first after it, and 65535 a
        // high value, so the boundary is pinned from both sides.
        QCOMPARE(Pr::toDisplayString(app, 0), displayBefore54);
        QCOMPARE(Pr::toDisplayString(app, 53), displayBefore54);
        QCOMPARE(Pr::toDisplayString(app, 54), displayFrom54);
        QCOMPARE(Pr::toDisplayString(app, 65535), displayFrom54);
    }

    void toSoundApp_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        // Sound keys follow the same rules. Case is ignored, as "NULL" shows, blanks are kept, and
        // an abbreviation such as "al" is not a key.
        QTest::newRow("auto") << "auto" << "SoundAuto";
        QTest::newRow("OpenAL") << "OpenAL" << "OpenAL";
        QTest::newRow("NULL") << "NULL" << "SoundNull";
        QTest::newRow("leading blank") << " openal" << QString();
        QTest::newRow("abbreviation") << "al" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toSoundApp()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toSoundApp(key)), name);
    }

    void soundAppKey_data()
    {
        QTest::addColumn<SoundApp>("app");
        QTest::addColumn<QString>("key");

        QTest::newRow("auto") << SoundApp::SoundAuto << "auto";
        // Keys come back in lower case whatever spelling was parsed. For example, "OpenAL" parses
        // to OpenAL, which writes "openal".
        QTest::newRow("openal") << SoundApp::OpenAL << "openal";
        QTest::newRow("null") << SoundApp::SoundNull << "null";
        QTest::newRow("unknown") << SoundApp(3) << QString();
    }

    void soundAppKey()
    {
        QFETCH(SoundApp, app);
        QFETCH(QString, key);

        QCOMPARE(Pr::toString(app), key);
    }
};

QTEST_GUILESS_MAIN(tst_EngineKeys)
#include "tst_enginekeys.moc"
