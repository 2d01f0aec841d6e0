import QtQuick 2.15
import QtTest 1.15
import com.brakmor.browser 1.0

Item {
    id: root

    CategorySortModel {
        id: categories
        sourceModel: testCategories
    }

    TemplateFilterSortModel {
        id: baseTemplates
        sourceModel: testTemplates
        category: "BASE"
    }

    TemplateVersionSortModel {
        id: versions
        sourceModel: testVersions
    }

    TemplateSdkSortModel {
        id: sortedSdks
        sourceModel: testSdks
    }

    LazySdkModel {
        id: lazySdks
        sourceModel: sortedSdks
    }

    InstalledSdkSeparateModel {
        id: sdkChoices
        sourceModel: lazySdks
    }

    Repeater {
        id: categoryRows
        model: categories
        delegate: Item { property string text: model.name }
    }

    Repeater {
        id: templateRows
        model: baseTemplates
        delegate: Item { property string text: model.name + "/" + model.categoryName }
    }

    Repeater {
        id: versionRows
        model: versions
        delegate: Item { property string text: model.version }
    }

    Repeater {
        id: sdkRows
        model: sdkChoices
        delegate: Item {
            property string text: model.isSeparator ? "|" : (model.isMore ? "More" : model.name)
        }
    }

    TestCase {
        name: "TemplateTypes"

        function texts(repeater) {
            var result = []
            for (var i = 0; i < repeater.count; ++i)
                result.push(repeater.itemAt(i).text)
            return result
        }

        function test_categoriesBaseFirst() {
            compare(texts(categoryRows), ["Base", "Vehicles", "Audio"])
        }

        function test_templatesOfOneCategoryPreferredFirst() {
            compare(texts(templateRows), ["empty_cpp/Base", "custom/Base"])
        }

        function test_versionsNewestFirst() {
            compare(texts(versionRows), ["1.0_12", "1.0_3", "x"])
        }

        function test_sdkChoicesInstalledFirstThenMore() {
            compare(texts(sdkRows), ["Engine SDK (2.17)", "Engine SDK (2.16)", "|",
                                     "Engine SDK (2.18)", "|", "More"])
        }
    }
}
