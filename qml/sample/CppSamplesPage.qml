import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro

SampleListView {
    objectName: "cppSampleList"
    model: Bro.Sample ? Bro.Sample.cppModel : null
}
