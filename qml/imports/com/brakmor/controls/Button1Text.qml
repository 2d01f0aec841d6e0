import QtQuick 2.15
import com.brakmor.theme 1.0 as Theme

StyledText {
    font.pixelSize: Theme.Typography.button
    font.weight: Font.Medium
}
