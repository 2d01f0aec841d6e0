.pragma library
.import com.brakmor.browser 1.0 as Bro

// The folder a new samples project goes to: the one used last, else the projects page's default.
function defaultFolder() {
    var last = Bro.SamplesPack.loadDefaultInstallationPath()
    if (last !== "")
        return last
    var project = Bro.Project || null
    return project ? project.defaultProjectPath() : ""
}
