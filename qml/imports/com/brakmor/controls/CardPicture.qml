import QtQuick 2.15
import com.brakmor.js 1.0 as Js

// A card's picture, from a downloaded file or from the service. A picture whose request failed,
// as one that hung until its time was up, is asked again, under the same bounds, when its card is
// shown again: the picture stays blank otherwise for as long as the card lives, the service
// answering again or not.
Image {
    id: picture

    // Where the picture comes from, as a card's record names it.
    property url address

    function askAgain() {
        source = ""
        source = Qt.binding(function () { return Js.Pictures.checked(picture.address) })
    }

    source: Js.Pictures.checked(address)
    asynchronous: true
    onVisibleChanged: {
        if (visible && status === Image.Error)
            askAgain()
    }
}
