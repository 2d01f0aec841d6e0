pragma Singleton
import QtQuick 2.15

QtObject {
    signal showAsset(var asset_id)
    signal showProject(string project_id)
}
