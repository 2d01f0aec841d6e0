.pragma library
.import com.brakmor.project 1.0 as Pr

// Texts that several project dialogs show.

// One text per precision, so that each language words it as a whole.
function precisionCaption(value) {
    if (value === Pr.Enum.Precision.Float)
        return qsTr("Float Precision")
    if (value === Pr.Enum.Precision.Double)
        return qsTr("Double Precision")
    return ""
}

function getPluginNamesMatchError() {
    return qsTr("Your Engine and Editor plugins cannot have the same name")
}
