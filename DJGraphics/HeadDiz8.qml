import QtQuick
import "keys.js" as K

// Drinking from a bottle: he picks it up from the table, tips his head back
// for a long swig and puts it down again with a satisfied grin.
ZuzuStage {
    id: root
    totalFrames: 30

    readonly property bool held: frame >= 5 && frame < 25
    readonly property real bottleTurn: K.at(frame, [5, 0, 10, -105, 13, -112, 18, -122, 21, -105, 25, 0])

    rightHandX: K.at(frame, [0, 388, 5, 470, 10, 336, 21, 336, 25, 470, 29, 388])
    rightHandY: K.at(frame, [0, 234, 5, 226, 10, 126, 21, 126, 25, 226, 29, 234])
    headNod: K.at(frame, [0, 0, 8, 0, 12, -12, 19, -12, 23, 0, 25, 8, 27, 0])
    headTilt: K.at(frame, [0, 0, 8, 0, 12, -8, 19, -8, 23, 0])
    headTurn: K.at(frame, [0, 0, 4, 0.6, 8, 0.3, 22, 0.3, 26, 0])
    mouth: K.at(frame, [0, 0, 9, 0, 11, 0.5, 21, 0.5, 23, 0, 25, 0.9, 29, 0.3])
    brows: K.at(frame, [0, 0, 11, 0.6, 21, 0.6, 25, 1, 29, 0])

    tableItems: [
        Bottle { visible: !root.held; x: 470; y: 226 }
    ]
    frontItems: [
        Bottle { visible: root.held; x: root.rightHandX; y: root.rightHandY + 10; rotation: root.bottleTurn }
    ]

    // A green bottle standing on (0, 0): its base.
    component Bottle: Item {
        Rectangle { x: -9; y: -40; width: 18; height: 40; radius: 5; color: "#1f8a3a"; border.color: "#39ff14"; border.width: 2 }
        Rectangle { x: -4; y: -58; width: 8; height: 20; radius: 3; color: "#1f8a3a"; border.color: "#39ff14"; border.width: 2 }
        Rectangle { x: -9; y: -28; width: 18; height: 12; color: "#ffe14d" }
    }
}
