import QtQuick
import "../../DJGraphics"

// DJ Zuzu standing, for the console windows' side picture.
Rectangle {
    width: 100
    height: 209
    color: "black"
    ZuzuStage {
        x: -244
        y: -12
        width: 609
        height: 329
        scale: 0.42
        transformOrigin: Item.Top
        showBooth: false
        showBackdrop: false
        headTurn: 0.2
        mouth: 0.4
        brows: 0.5
        rightHandX: 372
        rightHandY: 120
        rightPointing: true
        leftHandX: 176
        leftHandY: 290
    }
}
