import QtQuick
import "../../DJGraphics"

// The program's icon: Zuzu's head on a round neon badge.
Item {
    width: 256
    height: 256
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: "#12061e"
        border.color: "#00e5ff"
        border.width: 8
    }
    ZuzuHead {
        x: 8
        y: 14
    }
}
