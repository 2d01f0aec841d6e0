import QtQuick 2.15
import com.brakmor.browser 1.0

// A handler of the message service in a file of its own.
Item {
    property int count: 0
    property int lastLevel: -1

    MessageNotifyService.onShowMessage: {
        count += 1
        lastLevel = level
    }
}
