import QtQuick 2.15
import com.brakmor.browser 1.0 as Bro
import "../package"

// The tools offered for this system, one card per tool.
PackageGrid {
    objectName: "toolsGrid"
    cardHeight: 368
    model: Bro.Tools.model
    delegate: ToolCard {
        objectName: "toolCard_" + String(model.toolId)
        toolId: String(model.toolId)
        title: model.title
        description: model.description
        cardImage: model.cardImage
        documentationUrl: model.documentationUrl
        installed: model.isInstalled
        blocked: model.isBlocked
        onDownloadClicked: Bro.Tools.install(model.toolId)
        onUninstallClicked: Bro.Tools.uninstall(model.toolId)
        onOpenClicked: Bro.Tools.openFolderById(model.toolId)
    }
}
