.pragma library

// Texts that the project card and the project row both show.

function unsupportedSdk(link) {
    return qsTr("<b>QUILLORY 2 DOESN'T SUPPORT THIS PROJECT VERSION</b>, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the <a href=\"%1\">instructions</a>.").arg(link)
}

function missingFiles() {
    return qsTr("<b>Important project files are missing.</b><br>To restore them, select the appropriate SDK version in the <b>Configure Project</b> window.")
}

// How many steps of the project's last creation or configure failed; empty when none did.
function problems(row) {
    if (!row || !(row.problemCount > 0))
        return ""
    return row.problemsAtCreation ? qsTr("Created with %n problem(s)", "", row.problemCount)
                                  : qsTr("Configured with %n problem(s)", "", row.problemCount)
}

// The SDK of a row, its name and version.
function sdkLine(row) {
    return row.sdkName + " " + row.sdkVersion
}
