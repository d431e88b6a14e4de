import QtQuick
import "keys.js" as K

// A video is starting: he turns to the screen and points at it.
ZuzuStage {
    id: root
    totalFrames: 16

    readonly property real turn: K.at(frame, [0, 0, 6, 1])

    headTurn: 0.9 * turn
    headTilt: 8 * turn
    brows: turn
    mouth: 0.6 * turn
    headNod: frame > 6 ? 8 * K.nod(frame, 4) : 0
    rightPointing: frame >= 3
    rightHandX: 388 + (478 - 388) * turn
    rightHandY: 234 + (150 - 234) * turn
}
