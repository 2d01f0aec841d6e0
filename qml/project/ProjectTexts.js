.pragma library

// Texts that the project card and the project row both show.

function unsupportedSdk(link) {
    return qsTr("<b>QUILLORY 2 DOESN'T SUPPORT THIS PROJECT VERSION</b>, therefore errors may occur when running the project. Use Quillory 1.9.* or follow the <a href=\"%1\">instructions</a>.").arg(link)
}

function missingFiles() {
    return qsTr("<b>Important project files are missing.</b><br>To restore them, select the appropriate SDK version in the <b>Configure Project</b> window.")
}

// The SDK of a row, its name and version.
function sdkLine(row) {
    return row.sdkName + " " + row.sdkVersion
}
