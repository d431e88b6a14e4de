import QtQuick
import "keys.js" as K

// Watching the video on the screen beside him, a hand on his headphone,
// nodding along. Every frame shows him turned to the screen, so the program's
// jump into the middle and the loop back to the start are both seamless.
ZuzuStage {
    id: root
    totalFrames: 48

    readonly property real beat: K.nod(frame, 8)

    headTurn: 0.9
    headTilt: 8 + 4 * beat
    headNod: 10 * beat
    bounce: 3 * beat
    mouth: 0.15
    brows: K.at(frame % 24, [0, 0, 12, 0.8, 24, 0])
    rightHandX: 356
    rightHandY: 150 + 10 * beat
    rightWrist: 0
    leftHandY: 234 + 4 * beat
}
