/*
 * Tests DisplayKeys conversions between the display enums (resolution preset, stereo mode, monitor
 * mode) and their keys and display strings. The parsers differ: resolution preset keys must match
 * exactly, while stereo and monitor keys ignore case but refuse surrounding blanks and changed
 * characters. The fixed-size preset rows are built from QMetaEnum, so each enumerator that begins
 * with an underscore is checked without being listed. Values outside the enumerators give empty
 * text.
 */
#include <project/DisplayKeys.h>

#include <QMetaEnum>
#include <QTest>

#include "EnumName.h"

using Pr::MonitorMode;
using Pr::ResolutionPreset;
using Pr::StereoMode;

class tst_DisplayKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toResolutionPreset_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("system") << "system" << "System";
        QTest::newRow("custom") << "custom" << "Custom";
        // C++ names cannot begin with a digit, so the enumerator has a leading underscore that the
        // key drops.
        QTest::newRow("1920x1080") << "1920x1080" << "_1920x1080";
        QTest::newRow("first size") << "960x540" << "_960x540";
        QTest::newRow("last size") << "2560x2048" << "_2560x2048";
        // Preset keys are case-sensitive, take no trimming, and need the ASCII letter x as
        // separator.
        QTest::newRow("capital X") << "1920X1080" << QString();
        QTest::newRow("capital initial") << "System" << QString();
        QTest::newRow("leading blank") << " 1920x1080" << QString();
        QTest::newRow("trailing blank") << "1920x1080 " << QString();
        QTest::newRow("multiplication sign") << QStringLiteral("1920\u00d71080") << QString();
        QTest::newRow("enumerator name") << "_1920x1080" << QString();
        // Only the offered sizes parse; a nearby size does not.
        QTest::newRow("size not offered") << "1920x1081" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toResolutionPreset()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toResolutionPreset(key)), name);
    }

    void resolutionPresetKey_data()
    {
        QTest::addColumn<ResolutionPreset>("preset");
        QTest::addColumn<QString>("key");

        QTest::newRow("system") << ResolutionPreset::System << "system";
        QTest::newRow("custom") << ResolutionPreset::Custom << "custom";
        // Every fixed size is written as its own name without the leading underscore.
        const QMetaEnum meta = QMetaEnum::fromType<ResolutionPreset>();
        // meta.key(i) doubles as the row name, and meta.value(i) is cast back to the enum, so a
        // new fixed size needs no new row.
        for (int i = 0; i < meta.keyCount(); ++i) {
            const QString name = QString::fromLatin1(meta.key(i));
            if (name.startsWith(QLatin1Char('_')))
                QTest::newRow(meta.key(i)) << ResolutionPreset(meta.value(i)) << name.mid(1);
        }
        // A value the row treats as unknown must give an empty key.
        QTest::newRow("unknown") << ResolutionPreset(24) << QString();
    }

    void resolutionPresetKey()
    {
        QFETCH(ResolutionPreset, preset);
        QFETCH(QString, key);

        QCOMPARE(Pr::toString(preset), key);
    }

    void toStereoMode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("disabled") << "disabled" << "Disabled";
        // Case is ignored: "VISION3D" gives Vision3d and "QuadBuffer" gives QuadBuffer.
        QTest::newRow("VISION3D") << "VISION3D" << "Vision3d";
        QTest::newRow("Surround3D") << "Surround3D" << "Surround3D";
        QTest::newRow("QuadBuffer") << "QuadBuffer" << "QuadBuffer";
        QTest::newRow("leading blank") << " oculus" << QString();
        QTest::newRow("trailing blank") << "vive " << QString();
        // Display strings such as "OpenVR" are not keys.
        QTest::newRow("display text of vive") << "OpenVR" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toStereoMode()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toStereoMode(key)), name);
    }

    void stereoModeTexts_data()
    {
        QTest::addColumn<StereoMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");

        QTest::newRow("disabled") << StereoMode::Disabled << "disabled" << "Disabled";
        // Most display strings differ from their keys, which is why the parser refuses them.
        QTest::newRow("vision3d") << StereoMode::Vision3d << "vision3d" << "NVIDIA 3D Vision";
        QTest::newRow("surround3d") << StereoMode::Surround3D << "surround3d"
                                    << "NVIDIA 3D Surround";
        QTest::newRow("separate") << StereoMode::Separate << "separate" << "Dual Output";
        QTest::newRow("oculus") << StereoMode::Oculus << "oculus" << "Oculus";
        QTest::newRow("vive") << StereoMode::Vive << "vive" << "OpenVR";
        QTest::newRow("openxr") << StereoMode::OpenXR << "openxr" << "OpenXR";
        QTest::newRow("horizontal") << StereoMode::Horizontal << "horizontal" << "Side-by-Side";
        QTest::newRow("vertical") << StereoMode::Vertical << "vertical" << "Top-and-Bottom";
        QTest::newRow("interlaced") << StereoMode::Interlaced << "interlaced" << "Interlaced";
        QTest::newRow("anaglyph") << StereoMode::Anaglyph << "anaglyph" << "Anaglyph";
        QTest::newRow("varjo") << StereoMode::Varjo << "varjo" << "Varjo";
        QTest::newRow("quadbuffer") << StereoMode::QuadBuffer << "quadbuffer" << "Quad Buffer";
        // Out of range, so key and display are empty.
        QTest::newRow("unknown") << StereoMode(13) << QString() << QString();
    }

    void stereoModeTexts()
    {
        QFETCH(StereoMode, mode);
        QFETCH(QString, key);
        QFETCH(QString, display);

        QCOMPARE(Pr::toString(mode), key);
        QCOMPARE(Pr::toDisplayString(mode), display);
    }

    void toMonitorMode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("single") << "single" << "Single";
        QTest::newRow("Wall_2x1") << "Wall_2x1" << "Wall_2x1";
        // Case is ignored but the underscore must stay, so "PANORAMAFISHEYE_360" gives
        // PanoramaFisheye_360 while "wall 2x1" is refused.
        QTest::newRow("PANORAMAFISHEYE_360") << "PANORAMAFISHEYE_360" << "PanoramaFisheye_360";
        QTest::newRow("blank for underscore") << "wall 2x1" << QString();
        // The display text uses a blank where the key has none, so it does not parse.
        QTest::newRow("display text") << "Wall Auto" << QString();
        QTest::newRow("trailing blank") << "wall_2x1 " << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toMonitorMode()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toMonitorMode(key)), name);
    }

    void monitorModeTexts_data()
    {
        QTest::addColumn<MonitorMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");

        QTest::newRow("single") << MonitorMode::Single << "single" << "Single";
        QTest::newRow("surround_3x1") << MonitorMode::Surround_3x1 << "surround_3x1"
                                      << "Surround 3x1";
        QTest::newRow("wallauto") << MonitorMode::WallAuto << "wallauto" << "Wall Auto";
        QTest::newRow("wall_2x1") << MonitorMode::Wall_2x1 << "wall_2x1" << "Wall 2x1";
        QTest::newRow("wall_1x2") << MonitorMode::Wall_1x2 << "wall_1x2" << "Wall 1x2";
        QTest::newRow("wall_2x2") << MonitorMode::Wall_2x2 << "wall_2x2" << "Wall 2x2";
        QTest::newRow("wall_3x1") << MonitorMode::Wall_3x1 << "wall_3x1" << "Wall 3x1";
        QTest::newRow("wall_3x2") << MonitorMode::Wall_3x2 << "wall_3x2" << "Wall 3x2";
        QTest::newRow("wall_4x1") << MonitorMode::Wall_4x1 << "wall_4x1" << "Wall 4x1";
        QTest::newRow("wall_5x1") << MonitorMode::Wall_5x1 << "wall_5x1" << "Wall 5x1";
        // Display texts need not echo the key: projection is shown as "Curved Screen".
        QTest::newRow("projection") << MonitorMode::Projection << "projection" << "Curved Screen";
        QTest::newRow("panoramalinear_180") << MonitorMode::PanoramaLinear_180
                                            << "panoramalinear_180" << "Linear Panorama 180";
        QTest::newRow("panoramalinear_360") << MonitorMode::PanoramaLinear_360
                                            << "panoramalinear_360" << "Linear Panorama 360";
        QTest::newRow("panoramacurved_180") << MonitorMode::PanoramaCurved_180
                                            << "panoramacurved_180" << "Curved Panorama 180";
        QTest::newRow("panoramacurved_360") << MonitorMode::PanoramaCurved_360
                                            << "panoramacurved_360" << "Curved Panorama 360";
        QTest::newRow("panoramafisheye_180") << MonitorMode::PanoramaFisheye_180
                                             << "panoramafisheye_180" << "Fisheye 180";
        QTest::newRow("panoramafisheye_360") << MonitorMode::PanoramaFisheye_360
                                             << "panoramafisheye_360" << "Fisheye 360";
        // Out of range, so key and display are empty.
        QTest::newRow("unknown") << MonitorMode(17) << QString() << QString();
    }

    void monitorModeTexts()
    {
        QFETCH(MonitorMode, mode);
        QFETCH(QString, key);
        QFETCH(QString, display);

        QCOMPARE(Pr::toString(mode), key);
        QCOMPARE(Pr::toDisplayString(mode), display);
    }
};

QTEST_GUILESS_MAIN(tst_DisplayKeys)
#include "tst_displaykeys.moc"
