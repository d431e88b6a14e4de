import QtQuick
import "keys.js" as K

// The walk-on: the screen opens and a little neon dancer struts across it
// from left to right, waving, under a following spotlight.
ClubScreen {
    id: root
    totalFrames: 48
    shutter: K.at(frame, [0, 1, 4, 0, 43, 0, 47, 1])

    readonly property real walk: Math.max(0, Math.min(1, (frame - 3) / 40))
    readonly property real step: Math.sin(frame * Math.PI / 3)

    Rectangle {
        anchors.fill: parent
        color: "#05030a"
    }
    // Floor and spotlight.
    Rectangle {
        y: 236; width: parent.width; height: 50
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a1040" }
            GradientStop { position: 1.0; color: "#05030a" }
        }
    }
    Rectangle {
        x: dancer.x - 40; y: 228; width: 120; height: 20; radius: 10
        color: "#4000e5ff"
    }

    Item {
        id: dancer
        x: -60 + root.walk * 380
        y: 92 + 4 * Math.abs(root.step)
        width: 40
        height: 140

        // Legs, striding.
        Limb { x: 14; y: 76; length: 64; angle: 28 * root.step; colour: "#00e5ff" }
        Limb { x: 26; y: 76; length: 64; angle: -28 * root.step; colour: "#00e5ff" }
        // Body.
        Rectangle { x: 6; y: 30; width: 28; height: 52; radius: 10; color: "#ff2bd6" }
        // Arms: one swings, the other waves overhead.
        Limb { x: 8; y: 36; length: 44; angle: 30 - 30 * root.step; colour: "#ffd6f6" }
        Limb { x: 32; y: 36; length: 44; angle: 150 + 25 * Math.sin(root.frame * 1.3); colour: "#ffd6f6" }
        // Head with shades and a crest.
        Rectangle { x: 4; y: 0; width: 32; height: 32; radius: 16; color: "#dba27c"; border.color: "#7a4a30"; border.width: 2 }
        Rectangle { x: 8; y: 10; width: 24; height: 7; radius: 3; color: "#050508"; border.color: "#00e5ff"; border.width: 2 }
        Rectangle { x: 12; y: -10; width: 14; height: 14; rotation: 45; color: "#39ff14" }
    }
    Text {
        x: dancer.x + 30; y: 40
        text: "\u266B"
        font.pixelSize: 36
        color: "#39ff14"
        opacity: root.frame % 6 < 3 ? 1 : 0.4
    }

    // A limb hanging from (0, 0), turned `angle` degrees.
    component Limb: Rectangle {
        property real length: 40
        property real angle: 0
        property color colour: "white"
        width: 10
        height: length
        radius: 5
        color: colour
        rotation: angle
        transformOrigin: Item.Top
    }
}
