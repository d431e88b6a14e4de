import QtQuick
import QtQuick.Shapes
import "keys.js" as K

// The controller's face: a dark console with glowing buttons, one for each of
// the program's 29 commands. The window cuts the face to one of five
// outlines, so the buttons sit in the part each outline opens:
// - the bar along the bottom (every outline): transport, volume, rate,
//   the shout-out and the window buttons;
// - the upper panel (the bar with the lists): the queue and request buttons
//   around the play list, the genre box and the pick list;
// - the left panel (compact view): the logo, the meter and the song box;
// - the side panel beside it: the settings of the song now playing.
// The program lays its own list boxes and song box over the dark recessed
// panels. Drawn on a 780 x 253 design and scaled to the surface.
Item {
    id: root
    width: 780
    height: 253

    property int totalFrames: 24
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    signal fsCommand(string command, string args)

    readonly property color cyan: "#00e5ff"
    readonly property color magenta: "#ff2bd6"
    readonly property color green: "#39ff14"
    readonly property color yellow: "#ffe14d"
    readonly property color red: "#ff3355"

    // Every button: its command, its label and where it sits on the face.
    readonly property var buttons: [
        // The bar: transport in the deep part on the left...
        { command: "Prev", label: "\u25C0\u25C0", x: 30, y: 210, w: 46, h: 34, glow: cyan, big: true },
        { command: "PlaySong", label: "\u25B6", x: 80, y: 210, w: 46, h: 34, glow: green, big: true },
        { command: "StopSong", label: "\u25A0", x: 130, y: 210, w: 46, h: 34, glow: magenta, big: true },
        { command: "Next", label: "\u25B6\u25B6", x: 180, y: 210, w: 46, h: 34, glow: cyan, big: true },
        // ...and the rest along the strip.
        { command: "VolumeDown2", label: "VOL \u2212", x: 252, y: 210, w: 44, h: 20, glow: yellow },
        { command: "VolumeUp2", label: "VOL +", x: 298, y: 210, w: 44, h: 20, glow: yellow },
        { command: "RateDown", label: "RATE \u2212", x: 358, y: 210, w: 50, h: 20, glow: green },
        { command: "RateUp", label: "RATE +", x: 410, y: 210, w: 50, h: 20, glow: green },
        { command: "Zuzu", label: "ZUZU!", x: 464, y: 210, w: 50, h: 20, glow: magenta },
        { command: "ShowConsole", label: "LISTS", x: 518, y: 210, w: 44, h: 20, glow: cyan },
        { command: "SettingsLeft", label: "SONG", x: 564, y: 210, w: 42, h: 20, glow: cyan },
        { command: "Preferences", label: "SETUP", x: 608, y: 210, w: 44, h: 20, glow: cyan },
        { command: "Enlarge", label: "STAGE", x: 654, y: 210, w: 44, h: 20, glow: cyan },
        { command: "Minimize", label: "\u2581", x: 702, y: 210, w: 30, h: 20, glow: cyan },
        { command: "Close", label: "\u2715", x: 736, y: 210, w: 30, h: 20, glow: red },
        // The side panel: the song now playing.
        { command: "Begin", label: "BEGIN", x: 362, y: 31, w: 56, h: 18, glow: green },
        { command: "End", label: "END", x: 421, y: 31, w: 56, h: 18, glow: green },
        { command: "Lyrics", label: "LYRICS", x: 480, y: 31, w: 56, h: 18, glow: magenta },
        { command: "VolumeDown", label: "VOL \u2212", x: 362, y: 51, w: 56, h: 18, glow: yellow },
        { command: "VolumeUp", label: "VOL +", x: 421, y: 51, w: 56, h: 18, glow: yellow },
        { command: "defaults", label: "DEFAULT", x: 480, y: 51, w: 56, h: 18, glow: red },
        // The upper panel: tabs over the song box and the play list, the
        // queue buttons, the requests.
        { command: "SingleSong", label: "SONG INFO", x: 28, y: 82, w: 100, h: 22, glow: cyan },
        { command: "info", label: "ADD FILE\u2026", x: 140, y: 82, w: 108, h: 22, glow: green },
        { command: "SongList", label: "PLAY LIST", x: 254, y: 82, w: 76, h: 22, glow: cyan },
        { command: "MoveUp", label: "\u25B2", x: 356, y: 82, w: 26, h: 22, glow: cyan },
        { command: "MoveDown", label: "\u25BC", x: 382, y: 82, w: 26, h: 22, glow: cyan },
        { command: "RemoveItem", label: "\u2715", x: 408, y: 82, w: 26, h: 22, glow: red },
        { command: "SaveList", label: "SAVE", x: 434, y: 82, w: 38, h: 22, glow: yellow },
        { command: "Request", label: "REQUEST", x: 707, y: 97, w: 66, h: 21, glow: magenta }
    ]

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: face
        width: 780
        height: 253
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        // The console body behind the left, side and upper panels.
        Panel { x: 22; y: 2; width: 334; height: 206 }
        Panel { x: 354; y: 27; width: 187; height: 52 }
        Panel { x: 22; y: 71; width: 754; height: 137 }

        // The bar, following the outline's own edge.
        Shape {
            ShapePath {
                strokeColor: root.cyan
                strokeWidth: 2
                fillGradient: LinearGradient {
                    x1: 0; y1: 207; x2: 0; y2: 247
                    GradientStop { position: 0.0; color: "#22223a" }
                    GradientStop { position: 1.0; color: "#08080e" }
                }
                startX: 23; startY: 208
                PathLine { x: 23; y: 236 }
                PathLine { x: 27; y: 239 }
                PathLine { x: 31; y: 246 }
                PathLine { x: 231; y: 246 }
                PathLine { x: 241; y: 240 }
                PathLine { x: 248; y: 231 }
                PathLine { x: 766; y: 231 }
                PathLine { x: 774; y: 223 }
                PathLine { x: 774; y: 208 }
                PathLine { x: 23; y: 208 }
            }
        }

        // Recessed wells under the program's own boxes.
        Well { x: 26; y: 109; width: 224; height: 99 }
        Well { x: 252; y: 109; width: 221; height: 97 }
        Well { x: 477; y: 95; width: 228; height: 25 }
        Well { x: 477; y: 117; width: 289; height: 84 }
        Text {
            x: 480; y: 76
            text: "GENRE \u00B7 PICK A SONG"
            font.pixelSize: 11
            font.bold: true
            font.letterSpacing: 1
            color: root.magenta
        }

        Text {
            x: 36; y: 26
            text: "DJ ZUZU"
            font.pixelSize: 28
            font.bold: true
            font.letterSpacing: 3
            color: "#ffd6f6"
            style: Text.Outline
            styleColor: root.magenta
        }
        Text {
            x: 38; y: 58
            text: "Vantrel 1.0"
            font.pixelSize: 10
            color: root.cyan
        }

        // Level meter: twelve columns of five lights, lit from the bottom.
        Repeater {
            model: 12 * 5
            Rectangle {
                required property int index
                readonly property int column: Math.floor(index / 5)
                readonly property int step: index % 5
                x: 196 + column * 12
                y: 30 + (4 - step) * 7
                width: 9
                height: 5
                radius: 1
                color: step >= 4 ? root.magenta : step >= 3 ? root.yellow : root.green
                opacity: (step + 0.5) / 5 < K.level(root.frame, column) ? 1 : 0.15
            }
        }

        Repeater {
            model: root.buttons
            ConsoleButton {
                required property var modelData
                objectName: modelData.command
                x: modelData.x
                y: modelData.y
                width: modelData.w
                height: modelData.h
                label: modelData.label
                glow: modelData.glow
                big: modelData.big === true
                onActivated: root.fsCommand(modelData.command, "")
            }
        }
    }

    component Panel: Rectangle {
        radius: 8
        border.color: "#3a3a5a"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1c1c2c" }
            GradientStop { position: 1.0; color: "#0c0c14" }
        }
    }

    component Well: Rectangle {
        radius: 3
        color: "black"
        border.color: "#2a2a40"
        border.width: 2
    }

    // A button that glows in its colour, brighter under the mouse and lit
    // while pressed.
    component ConsoleButton: Item {
        id: button
        signal activated
        property string label
        property color glow
        property bool big: false

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: 7
            color: "transparent"
            border.color: button.glow
            border.width: 2
            opacity: mouse.containsMouse ? 0.5 : 0.15
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: mouse.pressed ? Qt.rgba(button.glow.r, button.glow.g, button.glow.b, 0.4) : "#101018"
            border.color: button.glow
            border.width: 1.5
        }
        Text {
            anchors.centerIn: parent
            text: button.label
            font.pixelSize: button.big ? 18 : 10
            font.bold: true
            color: mouse.containsMouse ? "white" : button.glow
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.activated()
        }
    }
}
