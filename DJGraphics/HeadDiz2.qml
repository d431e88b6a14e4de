import QtQuick
import "keys.js" as K

// Talking into the microphone, the free arm waving the words out to the
// crowd.
ZuzuStage {
    id: root
    totalFrames: 12

    mouth: K.at(frame, [0, 0.1, 2, 0.9, 4, 0.3, 6, 1, 8, 0.2, 10, 0.8, 12, 0.1])
    brows: 0.7
    headNod: K.at(frame, [0, 0, 3, 6, 6, 0, 9, 6, 12, 0])
    headTilt: K.at(frame, [0, -4, 6, 4, 12, -4])
    leftHandX: K.at(frame, [0, 150, 6, 110, 12, 150])
    leftHandY: K.at(frame, [0, 150, 6, 84, 12, 150])
    rightHandX: 318
    rightHandY: 178 + headNod

    frontItems: [
        // The microphone, held up to his mouth.
        Item {
            x: root.rightHandX - 4
            y: root.rightHandY + 6
            rotation: -28
            Rectangle { x: -6; y: -30; width: 12; height: 46; radius: 4; color: "#303040"; border.color: "#00e5ff"; border.width: 2 }
            Rectangle { x: -11; y: -50; width: 22; height: 24; radius: 11; color: "#9090a8"; border.color: "#202030"; border.width: 2 }
            Rectangle { x: -8; y: -42; width: 16; height: 2; color: "#404050" }
            Rectangle { x: -8; y: -36; width: 16; height: 2; color: "#404050" }
            Rectangle { x: -6; y: -12; width: 12; height: 4; color: "#39ff14" }
        }
    ]
}
