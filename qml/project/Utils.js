.pragma library
.import com.brakmor.project 1.0 as Pr

// Texts that several project dialogs show.

function precisionToDisplayString(value) {
    if (value === Pr.Enum.Precision.Float)
        return qsTr("Float")
    if (value === Pr.Enum.Precision.Double)
        return qsTr("Double")
    return ""
}

function getPluginNamesMatchError() {
    return qsTr("Your Engine and Editor plugins cannot have the same name")
}
