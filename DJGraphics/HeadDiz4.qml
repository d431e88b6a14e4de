import QtQuick
import "keys.js" as K

// Pointing out at the crowd, then waving with the whole arm.
ZuzuStage {
    id: root
    totalFrames: 24

    readonly property real beat: K.nod(frame, 6)

    headTurn: 0.4
    brows: 0.8
    mouth: K.at(frame, [0, 0.2, 3, 0.8, 12, 0.6, 24, 0.2])
    headNod: 8 * beat
    bounce: 4 * beat
    rightPointing: frame < 12
    rightHandX: K.at(frame, [0, 388, 3, 466, 11, 466, 13, 440, 15, 400, 17, 456, 19, 400, 21, 456, 24, 388])
    rightHandY: K.at(frame, [0, 234, 3, 128, 5, 120, 7, 128, 9, 120, 11, 124, 13, 78, 21, 78, 24, 234])
    leftHandY: 234 + 5 * beat
}
