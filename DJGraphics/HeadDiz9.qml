import QtQuick
import "keys.js" as K

// A shot from a glass: he raises it to the crowd, knocks it back and slams
// the empty glass down, shaking his head.
ZuzuStage {
    id: root
    totalFrames: 30

    readonly property bool held: frame >= 4 && frame < 22
    readonly property bool full: frame < 15

    rightHandX: K.at(frame, [0, 388, 4, 462, 9, 452, 12, 452, 15, 312, 18, 318, 21, 462, 22, 462, 26, 388])
    rightHandY: K.at(frame, [0, 234, 4, 230, 9, 82, 12, 82, 15, 156, 18, 156, 21, 232, 22, 232, 26, 234])
    headNod: K.at(frame, [0, 0, 13, 0, 16, -14, 18, -14, 20, 0])
    headTilt: K.at(frame, [0, 0, 21, 0, 22, 12, 23, -12, 24, 12, 25, -12, 27, 0])
    headTurn: K.at(frame, [0, 0, 4, 0.5, 12, 0.5, 15, 0.2, 20, 0.2, 26, 0])
    mouth: K.at(frame, [0, 0, 8, 0.8, 12, 0.8, 14, 0.5, 18, 0.5, 21, 0, 23, 1, 27, 0.3])
    brows: K.at(frame, [0, 0, 6, 1, 12, 1, 21, -1, 27, 0.5])

    tableItems: [
        Glass { visible: !root.held; x: 462; y: 244; liquid: root.full }
    ]
    frontItems: [
        Glass {
            visible: root.held
            x: root.rightHandX
            y: root.rightHandY + 4
            rotation: K.at(root.frame, [14, 0, 17, -150, 19, -150, 21, 0])
            liquid: root.full
        },
        Text {
            x: 436; y: 190
            visible: root.frame >= 21 && root.frame < 25
            text: "BAM!"
            font.pixelSize: 26
            font.bold: true
            color: "#ffe14d"
            style: Text.Outline
            styleColor: "#ff2bd6"
        }
    ]

    // A shot glass standing on (0, 0).
    component Glass: Item {
        property bool liquid: true
        Rectangle { x: -10; y: -24; width: 20; height: 24; radius: 3; color: "#50c0f0ff"; border.color: "white"; border.width: 2 }
        Rectangle { x: -7; y: -16; width: 14; height: 13; radius: 2; color: "#ff8a2b"; visible: parent.liquid }
    }
}
