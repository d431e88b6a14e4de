import QtQuick
import "keys.js" as K

// Eating chips: twice into the bag, up to his mouth, crunch.
ZuzuStage {
    id: root
    totalFrames: 36

    // Where the hand is in each bite: 0 in the bag, 1 at his mouth.
    readonly property real bite: K.at(frame, [0, -1, 4, 0, 8, 1, 14, 1, 18, 0, 22, 1, 28, 1, 32, -1])
    readonly property bool chewing: (frame >= 9 && frame < 16) || (frame >= 23 && frame < 30)

    rightHandX: bite < 0 ? 388 + (470 - 388) * (1 + bite) : 470 + (314 - 470) * bite
    rightHandY: bite < 0 ? 234 - 6 * (1 + bite) : 228 + (162 - 228) * bite
    mouth: chewing ? (frame % 2 ? 0.6 : 0.1) : (bite > 0.7 ? 0.5 : 0)
    headNod: chewing ? (frame % 2 ? 4 : 0) : 0
    headTurn: K.at(frame, [0, 0, 3, 0.5, 8, 0, 18, 0.5, 22, 0])
    brows: chewing ? 0.8 : 0

    tableItems: [
        // The bag of chips.
        Item {
            x: 460; y: 204
            Rectangle { width: 30; height: 46; radius: 4; color: "#ff8a2b"; border.color: "#ffe14d"; border.width: 2 }
            Rectangle { x: -2; y: -4; width: 34; height: 8; radius: 2; color: "#ffe14d" }
            Text { x: 4; y: 14; text: "\u2605"; font.pixelSize: 18; color: "#ff2bd6" }
        }
    ]
    frontItems: [
        // A chip in his fingers on the way up.
        Rectangle {
            visible: root.bite > 0.1 && !(root.chewing && root.bite > 0.9)
            x: root.rightHandX - 10; y: root.rightHandY + 8; width: 20; height: 13; radius: 6
            rotation: 20
            color: "#ffd24d"
            border.color: "#c08a20"
            border.width: 1
        },
        // Crumbs falling while he crunches.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                visible: root.chewing
                x: 268 + index * 8
                y: 176 + ((root.frame * 7 + index * 5) % 24)
                width: 4; height: 4; radius: 2
                color: "#ffd24d"
            }
        }
    ]
}
