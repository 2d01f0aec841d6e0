import QtQuick 2.15
import QtTest 1.15
import com.brakmor.project 1.0
import com.brakmor.project 1.0 as Pr

TestCase {
    id: root
    name: "ProjectQml"

    function test_enumerations() {
        compare(Pr.Enum.AppApi.Cs_Dnc, 256)
        compare(Pr.Enum.Feature.EditorPlugin, 16)
        compare(RunSettings.Custom, 1)
        compare(IdeSettings.Custom, 1)
        compare(Sample.CSharp, 1)
        compare(Sample.Script, 2)
    }

    function test_uncreatable_data() {
        return [
            { tag: "Sdk", type: "Sdk", reason: "" },
            { tag: "Demo", type: "Demo", reason: "" },
            { tag: "RunSettings", type: "RunSettings",
              reason: "Represents Engine initalizing custom settings." },
            { tag: "EditSettings", type: "EditSettings",
              reason: "Represents Editor initializing custom settings." },
            { tag: "IdeSettings", type: "IdeSettings", reason: "Represents IDE running custom settings." },
            { tag: "VideoSettings", type: "VideoSettings", reason: "Represents global video settings." },
            { tag: "Project", type: "Project", reason: "Contains user project information." },
            { tag: "Config", type: "Config", reason: "Represents project file information." },
            { tag: "ImportInfo", type: "ImportInfo", reason: "Represents project file information." },
            { tag: "Sample", type: "Sample", reason: "Exposes enums only." },
            { tag: "CrossOsSdkInfo", type: "CrossOsSdkInfo",
              reason: "Info about the SDK a cross-OS upgrade would build from." },
            { tag: "Enum", type: "Pr.Enum", reason: "Exposes enums only" },
        ]
    }

    function test_uncreatable(data) {
        var message = ""
        try {
            Qt.createQmlObject("import com.brakmor.project 1.0\nimport com.brakmor.project 1.0 as Pr\n"
                               + data.type + " {}", root)
        } catch (error) {
            message = error.qmlErrors[0].message
        }
        verify(message !== "", "created " + data.type)
        if (data.reason !== "")
            compare(message, data.reason)
    }

    // A dialog's chosen templates, an array of enumeration values, reach C++ as a template list.
    function test_templateListFromAnArray() {
        compare(fixture.templatesOf([Pr.Enum.AppTemplate.Ig, Pr.Enum.AppTemplate.Vr]), [2, 3])
        compare(fixture.templatesOf([]), [])
    }

    function test_crossOsSdkInfo() {
        var info = fixture.offeredSdk
        verify(info.found)
        verify(!info.installed)
        compare(info.name, "Gantry")
        compare(info.version, "2.20.0")
        compare(info.size, 5000000000)
    }

    function test_project() {
        var project = fixture.crossOsProject
        compare(project.settings.name, "city")
        compare(project.settings.api, Pr.Enum.AppApi.Cpp_CMake)
        compare(project.sdk.version, "2.19.0")
        verify(project.crossOs)
        compare(project.runSettings.app, RunSettings.Custom)
        compare(project.runSettings.args, "-x")
        compare(project.ideSettings.args, "$(Folder)")
    }

    function test_projectWithoutRecords() {
        var project = fixture.bareProject
        compare(project.settings.name, "bare")
        verify(!project.crossOs)
        compare(project.runSettings.app, RunSettings.Default)
        compare(project.runSettings.filename, "")
        compare(project.editSettings.debug, false)
    }
}
