import QtQuick
import "keys.js" as K

// Fetching a record: he bends down to the crate, pulls out a record, swings
// it over and lays it on the left turntable. The last frames are his resting
// pose, like the first, so the move can end on any of them.
ZuzuStage {
    id: root
    totalFrames: 36

    // 0 in the crate, 1 held up, 2 lying on the turntable.
    readonly property real carry: K.at(frame, [0, 0, 10, 0, 14, 1, 22, 1, 26, 2])

    sway: K.at(frame, [0, 0, 3, 0, 9, -56, 13, -50, 20, 0])
    bounce: K.at(frame, [0, 0, 3, 0, 9, 20, 13, 10, 20, 0])
    headTurn: K.at(frame, [0, 0, 4, -0.8, 14, -0.8, 20, 0])
    headTilt: K.at(frame, [0, 0, 9, -14, 14, -6, 20, 0, 27, 0, 29, 8, 31, 0])
    headNod: K.at(frame, [0, 0, 26, 0, 28, 12, 30, 0, 32, 12, 34, 0])
    brows: K.at(frame, [0, 0, 12, 0, 14, 1, 22, 1, 26, 0])
    mouth: K.at(frame, [0, 0, 13, 0, 15, 0.7, 20, 0.7, 24, 0.2, 35, 0.2])
    leftHandX: K.at(frame, [0, 172, 3, 172, 9, 72, 13, 80, 18, 150, 22, 166, 27, 172])
    leftHandY: K.at(frame, [0, 234, 3, 234, 9, 258, 13, 170, 18, 150, 22, 214, 27, 234])
    rightHandY: K.at(frame, [0, 234, 3, 234, 9, 252, 20, 234])

    frontItems: [
        // The record: hidden in the crate, then held up sleeve-free, then
        // flattened onto the platter.
        Item {
            visible: root.carry > 0.05 && root.carry < 1.95
            x: root.carry <= 1 ? root.leftHandX + 4 : 158
            y: root.carry <= 1 ? root.leftHandY - 22 : 240
            scale: root.carry <= 1 ? root.carry : 1
            Rectangle {
                x: -38; y: -38 * (root.carry <= 1 ? 1 : 2 - root.carry); width: 76
                height: 76 * (root.carry <= 1 ? 1 : 2 - root.carry) + 1
                radius: Math.min(width, height) / 2
                color: "#08080c"
                border.color: "#5a5a7a"
                border.width: 2
                Rectangle {
                    anchors.centerIn: parent
                    width: 26; height: Math.max(2, parent.height / 3); radius: Math.min(width, height) / 2
                    color: "#39ff14"
                }
            }
        },
        // Once down it lies on the left deck with a green label.
        Rectangle {
            visible: root.carry >= 1.95
            x: 144; y: 236; width: 28; height: 8; radius: 4
            color: "#39ff14"
        }
    ]
}
