import QtQuick
import "keys.js" as K

// The idle nod shown at start-up: two nods per loop, the head tipping one way
// and then the other, hands resting on the records.
ZuzuStage {
    id: root
    totalFrames: 16

    readonly property real beat: K.nod(frame, 8)

    headNod: 12 * beat
    headTilt: (frame < 8 ? 6 : -6) * beat
    bounce: 4 * beat
    mouth: 0.25 * beat
    leftHandY: 234 + 4 * beat
    rightHandY: 234 + 4 * beat
}
