import QtQuick
import "keys.js" as K

// Listening hard, not talking: both hands on the headphones, lips shut,
// nodding slowly.
ZuzuStage {
    id: root
    totalFrames: 16

    readonly property real beat: K.nod(frame, 8)

    headNod: 8 * beat
    headTilt: 3 * K.swing(frame, 16)
    brows: -0.6
    leftHandX: 206
    leftHandY: 148 + 8 * beat
    leftWrist: 0
    rightHandX: 354
    rightHandY: 148 + 8 * beat
    rightWrist: 0
}
