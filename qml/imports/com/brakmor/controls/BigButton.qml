import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

// The larger header button of a page.
UHButton {
    implicitHeight: Theme.Metrics.largeHeight
    fontPixelSize: Theme.Typography.subtitle1
    icon.width: Theme.Metrics.iconSize
    icon.height: Theme.Metrics.iconSize
}
