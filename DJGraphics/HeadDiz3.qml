import QtQuick
import "keys.js" as K

// Nodding to the music, swaying back and forth; halfway through he pumps a
// fist on the beat.
ZuzuStage {
    id: root
    totalFrames: 24

    readonly property real beat: K.nod(frame, 6)

    sway: 18 * K.swing(frame, 24)
    bounce: 6 * beat
    headNod: 16 * beat
    headTilt: 9 * K.swing(frame, 24)
    mouth: 0.3 * beat
    leftHandY: 234 + 6 * beat
    rightHandX: K.at(frame, [0, 388, 10, 388, 13, 432, 20, 432, 23, 388])
    rightHandY: K.at(frame, [0, 234, 10, 234, 13, 96, 15, 126, 17, 92, 19, 120, 23, 234])
}
