pragma Singleton
import QtQuick 2.15

QtObject {
    // The family name as fontconfig knows it; "Roboto Regular" would fall back to another family.
    readonly property string family: "Roboto"
    readonly property int h5: 24
    readonly property int h6: 20
    readonly property int subtitle1: 16
    readonly property int body1: 16
    readonly property int body2: 14
    readonly property int button: 14
    readonly property int caption: 12
}
