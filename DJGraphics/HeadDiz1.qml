import QtQuick
import "keys.js" as K

// Listening: one hand holds the headphone to his ear, the other scratches
// the record back and forth.
ZuzuStage {
    id: root
    totalFrames: 16

    readonly property real beat: K.nod(frame, 8)
    // The scratch: the record follows the hand, forwards and back.
    readonly property real scratch: K.at(frame % 4, [0, 0, 2, 1, 4, 0])

    headNod: 10 * beat
    headTilt: -12
    headTurn: -0.3
    bounce: 3 * beat
    brows: -0.4
    leftHandX: 206
    leftHandY: 146 + 10 * beat
    leftWrist: 0
    rightHandX: 372 + 34 * scratch
    rightHandY: 230
    rightSpin: 40 + 70 * scratch
}
