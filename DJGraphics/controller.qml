import QtQuick
import QtQuick.Shapes
import "keys.js" as K

// The controller's face: a dark console with glowing buttons, one for each of
// the program's 29 commands, two that stand for the window's own image
// buttons (pause and the stage toggle) and the stage's full-screen button. The window cuts the face to one of
// five outlines and tells the face which one through sOutline, so that every
// outline shows the buttons its user needs:
// - the bar along the bottom (outlines 3, 4, 5): transport, volume, rate,
//   the shout-out and the window buttons;
// - the compact outlines (1, 2) keep only the left end of the bar, so the
//   window buttons move up to a strip above the logo, with minimise and close
//   in the tab at the top right;
// - the song box and the play list share one place below their two tabs,
//   with the queue buttons beside them (outlines 1, 2, 4, 5);
// - the upper panel's right part (outline 4): the genre box, the pick list
//   and the request button;
// - the side panel (outlines 2, 5): the settings of the song now playing.
// The program lays its own list boxes and song box over the dark wells.
// Drawn on a 780 x 253 design and scaled to the surface.
Item {
    id: root
    width: 780
    height: 253

    property int totalFrames: 24
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    // Set by the window: the outline it shows (1 to 5) and which box lies in
    // front in the shared place ("SongInfo" or "PlayList").
    property string sOutline: "3"
    property string sBoxInFront: "SongInfo"

    readonly property bool compact: sOutline === "1" || sOutline === "2"
    // Outlines 3 and 4 cut the window off below the level meter. There the
    // meter stands still, so that the hidden face has nothing to repaint.
    readonly property bool meterShown: sOutline !== "3" && sOutline !== "4"
    readonly property int meterFrame: meterShown ? frame : 0

    signal fsCommand(string command, string args)

    readonly property color cyan: "#00e5ff"
    readonly property color magenta: "#ff2bd6"
    readonly property color green: "#39ff14"
    readonly property color yellow: "#ffe14d"
    readonly property color red: "#ff3355"

    // Every button: what it sends, its label and where it sits. `wide` is its
    // place in outlines 3, 4 and 5, `small` in the compact outlines 1 and 2;
    // a button without a place for an outline is not shown there. `idleIn`
    // names outlines where the command changes nothing: the button is shown
    // dimmed and sends nothing.
    readonly property var buttons: [
        // Transport, in the deep part of the bar in every outline.
        { command: "Prev", label: "\u25C0\u25C0", glow: cyan, big: true,
          wide: [30, 210, 36, 34], small: [30, 210, 36, 34] },
        { command: "PlaySong", label: "\u25B6", glow: green, big: true,
          wide: [70, 210, 36, 34], small: [70, 210, 36, 34] },
        { command: "imgPause1", label: "\u275A\u275A", glow: yellow, big: true,
          wide: [110, 210, 36, 34], small: [110, 210, 36, 34] },
        { command: "StopSong", label: "\u25A0", glow: magenta, big: true,
          wide: [150, 210, 36, 34], small: [150, 210, 36, 34] },
        { command: "Next", label: "\u25B6\u25B6", glow: cyan, big: true,
          wide: [190, 210, 36, 34], small: [190, 210, 36, 34] },
        // The stage full screen, and back: four corners, drawn.
        { command: "FullScreen", label: "", corners: true, glow: cyan,
          wide: [229, 210, 20, 20] },
        // Along the bar, and in the compact outlines the strip at the top.
        { command: "VolumeDown2", label: "VOL \u2212", glow: yellow,
          wide: [252, 210, 44, 20], small: [252, 210, 44, 20] },
        { command: "VolumeUp2", label: "VOL +", glow: yellow,
          wide: [298, 210, 44, 20], small: [298, 210, 44, 20] },
        { command: "RateDown", label: "RATE \u2212", glow: green,
          wide: [350, 210, 48, 20], small: [202, 10, 38, 17] },
        { command: "RateUp", label: "RATE +", glow: green,
          wide: [400, 210, 48, 20], small: [242, 10, 38, 17] },
        { command: "Zuzu", label: "ZUZU!", glow: magenta,
          wide: [452, 210, 48, 20] },
        { command: "ShowConsole", label: "LISTS", glow: cyan,
          wide: [506, 210, 44, 20], small: [32, 10, 38, 17], litIn: ["4"] },
        { command: "SettingsLeft", label: "SONG", glow: cyan,
          wide: [554, 210, 42, 20], small: [72, 10, 38, 17], idleIn: ["3"], litIn: ["2", "5"] },
        { command: "Preferences", label: "SETUP", glow: cyan,
          wide: [600, 210, 46, 20], small: [112, 10, 42, 17] },
        { command: "Enlarge", label: "STAGE", glow: cyan,
          wide: [650, 210, 46, 20], small: [156, 10, 44, 17] },
        { command: "Image1", label: "\u25C9", glow: cyan,
          small: [288, 4, 18, 18] },
        { command: "Minimize", label: "\u2581", glow: cyan,
          wide: [702, 210, 30, 20], small: [309, 5, 17, 16] },
        { command: "Close", label: "\u2715", glow: red,
          wide: [736, 210, 30, 20], small: [328, 5, 17, 16] },
        // The side panel: the song now playing.
        { command: "Begin", label: "BEGIN", glow: green,
          wide: [362, 31, 56, 18], small: [362, 31, 56, 18] },
        { command: "End", label: "END", glow: green,
          wide: [421, 31, 56, 18], small: [421, 31, 56, 18] },
        { command: "Lyrics", label: "LYRICS", glow: magenta,
          wide: [480, 31, 56, 18], small: [480, 31, 56, 18] },
        { command: "VolumeDown", label: "VOL \u2212", glow: yellow,
          wide: [362, 51, 56, 18], small: [362, 51, 56, 18] },
        { command: "VolumeUp", label: "VOL +", glow: yellow,
          wide: [421, 51, 56, 18], small: [421, 51, 56, 18] },
        { command: "defaults", label: "DEFAULT", glow: red,
          wide: [480, 51, 56, 18], small: [480, 51, 56, 18] },
        // The tabs over the shared place of the song box and the play list,
        // and the queue buttons beside it.
        { command: "SingleSong", label: "SONG INFO", glow: cyan, tab: "SongInfo",
          wide: [28, 77, 88, 19], small: [28, 77, 88, 19] },
        { command: "SongList", label: "PLAY LIST", glow: cyan, tab: "PlayList",
          wide: [119, 77, 88, 19], small: [119, 77, 88, 19] },
        { command: "info", label: "ADD FILE\u2026", glow: green,
          wide: [226, 77, 74, 19], small: [226, 77, 74, 19] },
        { command: "MoveUp", label: "\u25B2", glow: cyan,
          wide: [305, 101, 46, 22], small: [305, 101, 46, 22] },
        { command: "MoveDown", label: "\u25BC", glow: cyan,
          wide: [305, 126, 46, 22], small: [305, 126, 46, 22] },
        { command: "RemoveItem", label: "\u2715", glow: red,
          wide: [305, 151, 46, 22], small: [305, 151, 46, 22] },
        { command: "SaveList", label: "SAVE", glow: yellow,
          wide: [305, 176, 46, 24], small: [305, 176, 46, 24] },
        // The upper panel's right part: from the pick list to the play list.
        { command: "Request", label: "\u25C0 REQUEST", glow: magenta,
          wide: [362, 136, 106, 30] }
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
        Panel { x: 22; y: 71; width: root.compact ? 334 : 754; height: 137 }

        // The bar, following the outline's own edge; the compact outlines
        // end it where they end.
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
                PathLine { x: root.compact ? 346 : 766; y: 231 }
                PathLine { x: root.compact ? 353 : 774; y: 223 }
                PathLine { x: root.compact ? 353 : 774; y: 208 }
                PathLine { x: 23; y: 208 }
            }
        }

        // Recessed wells under the program's own boxes.
        Well { x: 26; y: 99; width: 276; height: 106 }
        Well { x: 477; y: 95; width: 228; height: 25; visible: !root.compact }
        Well { x: 477; y: 117; width: 289; height: 84; visible: !root.compact }
        Text {
            x: 480; y: 76
            visible: !root.compact
            text: "GENRE \u00B7 PICK A SONG"
            font.pixelSize: 11
            font.bold: true
            font.letterSpacing: 1
            color: root.magenta
        }
        Text {
            x: 362; y: 172; width: 106
            visible: !root.compact
            text: "or double-click\na song"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 9
            color: root.magenta
            opacity: 0.8
        }

        Text {
            x: 36; y: 28
            text: "DJ ZUZU"
            font.pixelSize: 26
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
                objectName: "levelLight"
                readonly property int step: index % 5
                x: 196 + column * 12
                y: 32 + (4 - step) * 7
                width: 9
                height: 5
                radius: 1
                color: step >= 4 ? root.magenta : step >= 3 ? root.yellow : root.green
                opacity: (step + 0.5) / 5 < K.level(root.meterFrame, column) ? 1 : 0.15
            }
        }

        Repeater {
            model: root.buttons
            ConsoleButton {
                required property var modelData
                readonly property var place: root.compact ? modelData.small : modelData.wide
                readonly property bool idle: (modelData.idleIn || []).indexOf(root.sOutline) >= 0
                objectName: modelData.command
                visible: place !== undefined
                enabled: !idle
                x: place ? place[0] : 0
                y: place ? place[1] : 0
                width: place ? place[2] : 0
                height: place ? place[3] : 0
                label: modelData.label
                glow: modelData.glow
                big: modelData.big === true
                corners: modelData.corners === true
                lit: modelData.tab !== undefined ? modelData.tab === root.sBoxInFront
                                                 : (modelData.litIn || []).indexOf(root.sOutline) >= 0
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

    // A button that glows in its colour, brighter under the mouse, lit while
    // pressed or while what it stands for is showing, and dimmed where it
    // does nothing.
    component ConsoleButton: Item {
        id: button
        signal activated
        property string label
        property color glow
        property bool big: false
        property bool lit: false
        property bool corners: false
        readonly property color ink: mouse.containsMouse || button.lit ? "white" : button.glow
        opacity: enabled ? 1 : 0.3

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: 7
            color: "transparent"
            border.color: button.glow
            border.width: 2
            opacity: mouse.containsMouse || button.lit ? 0.5 : 0.15
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: mouse.pressed ? Qt.rgba(button.glow.r, button.glow.g, button.glow.b, 0.4)
                 : button.lit ? Qt.rgba(button.glow.r, button.glow.g, button.glow.b, 0.22)
                 : "#101018"
            border.color: button.glow
            border.width: 1.5
        }
        Text {
            anchors.centerIn: parent
            text: button.label
            font.pixelSize: button.big ? 18 : button.height < 18 ? 9 : 10
            font.bold: true
            color: button.ink
        }
        Shape {
            visible: button.corners
            anchors.centerIn: parent
            width: 10
            height: 10
            ShapePath {
                strokeColor: button.ink
                strokeWidth: 1.5
                fillColor: "transparent"
                startX: 0; startY: 3
                PathLine { x: 0; y: 0 }
                PathLine { x: 3; y: 0 }
                PathMove { x: 7; y: 0 }
                PathLine { x: 10; y: 0 }
                PathLine { x: 10; y: 3 }
                PathMove { x: 10; y: 7 }
                PathLine { x: 10; y: 10 }
                PathLine { x: 7; y: 10 }
                PathMove { x: 3; y: 10 }
                PathLine { x: 0; y: 10 }
                PathLine { x: 0; y: 7 }
            }
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.activated()
        }
    }
}
