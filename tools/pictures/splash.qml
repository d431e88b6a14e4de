import QtQuick
import "../../DJGraphics"

// The splash window's picture: Zuzu at his booth under the spotlight.
Rectangle {
    width: 240
    height: 130
    color: "black"
    ZuzuStage {
        anchors.fill: parent
        frame: 2
        headNod: 6
        mouth: 0.5
        brows: 0.6
        rightHandX: 432
        rightHandY: 100
    }
}
