import QtQuick
import QtQuick.Shapes

// The controller's face: a console with glowing buttons, each sending its
// command to the program. The level meter dances while the scene plays.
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

    signal fsCommand(string command, string args)

    // How high the meter's column stands at the current frame, 0 to 1.
    function level(column) {
        const t = frame * 2 * Math.PI / totalFrames;
        return 0.5 + 0.3 * Math.sin(t * 2 + column * 1.3) + 0.2 * Math.sin(t * 3 + column * 0.7);
    }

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

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 16
            border.color: "#3a3a4a"
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1c1c28" }
                GradientStop { position: 1.0; color: "#09090e" }
            }
        }

        Text {
            x: 24
            y: 10
            text: "DJ ZUZU"
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: 3
            color: "#ffd6f6"
            style: Text.Outline
            styleColor: "#ff2bd6"
        }

        // Level meter: twelve columns of five lights, lit from the bottom.
        Repeater {
            model: 12 * 5
            Rectangle {
                required property int index
                readonly property int column: Math.floor(index / 5)
                readonly property int step: index % 5
                x: 560 + column * 16
                y: 12 + (4 - step) * 6
                width: 12
                height: 4
                radius: 1
                color: step >= 4 ? "#ff2bd6" : step >= 3 ? "#ffe14d" : "#39ff14"
                opacity: (step + 0.5) / 5 < root.level(column) ? 1 : 0.15
            }
        }

        Rectangle {
            x: 20
            y: 46
            width: 740
            height: 1
            color: "#3000e5ff"
        }

        Row {
            x: 19
            y: 60
            spacing: 14
            Repeater {
                model: [
                    { command: "Prev", label: "PREV", glow: "#00e5ff",
                      icon: "M21 5 L13 12 L21 19 Z M14 5 L6 12 L14 19 Z M6 5 L3 5 L3 19 L6 19 Z" },
                    { command: "PlaySong", label: "PLAY", glow: "#39ff14",
                      icon: "M7 4 L20 12 L7 20 Z" },
                    { command: "StopSong", label: "STOP", glow: "#ff2bd6",
                      icon: "M6 6 L18 6 L18 18 L6 18 Z" },
                    { command: "Next", label: "NEXT", glow: "#00e5ff",
                      icon: "M3 5 L11 12 L3 19 Z M10 5 L18 12 L10 19 Z M18 5 L21 5 L21 19 L18 19 Z" },
                    { command: "VolumeDown", label: "VOL -", glow: "#ffe14d",
                      icon: "M3 9 L7 9 L12 5 L12 19 L7 15 L3 15 Z M15 11 L21 11 L21 13 L15 13 Z" },
                    { command: "VolumeUp", label: "VOL +", glow: "#ffe14d",
                      icon: "M3 9 L7 9 L12 5 L12 19 L7 15 L3 15 Z M15 11 L17 11 L17 9 L19 9 L19 11 L21 11 L21 13 L19 13 L19 15 L17 15 L17 13 L15 13 Z" }
                ]
                ConsoleButton {
                    required property var modelData
                    command: modelData.command
                    label: modelData.label
                    glow: modelData.glow
                    icon: modelData.icon
                    onActivated: root.fsCommand(command, "")
                }
            }
        }

        Row {
            x: 25
            y: 176
            spacing: 14
            Repeater {
                model: [
                    { command: "Enlarge", label: "ENLARGE", glow: "#00e5ff",
                      icon: "M3 3 L10 3 L10 5 L5 5 L5 10 L3 10 Z M21 3 L21 10 L19 10 L19 5 L14 5 L14 3 Z M3 21 L3 14 L5 14 L5 19 L10 19 L10 21 Z M21 21 L14 21 L14 19 L19 19 L19 14 L21 14 Z" },
                    { command: "ShowConsole", label: "CONSOLE", glow: "#00e5ff",
                      icon: "M2 4 L22 4 L22 20 L2 20 Z M4 8 L4 18 L20 18 L20 8 Z M6 10 L10 13 L6 16 L6 14.5 L8 13 L6 11.5 Z" },
                    { command: "Preferences", label: "SETUP", glow: "#00e5ff",
                      icon: "M3 6 L21 6 L21 7.5 L3 7.5 Z M3 11.25 L21 11.25 L21 12.75 L3 12.75 Z M3 16.5 L21 16.5 L21 18 L3 18 Z M7 4 L10 4 L10 9.5 L7 9.5 Z M14 9.25 L17 9.25 L17 14.75 L14 14.75 Z M9 14.5 L12 14.5 L12 20 L9 20 Z" },
                    { command: "Close", label: "CLOSE", glow: "#ff3355",
                      icon: "M5 7 L7 5 L12 10 L17 5 L19 7 L14 12 L19 17 L17 19 L12 14 L7 19 L5 17 L10 12 Z" }
                ]
                ConsoleButton {
                    required property var modelData
                    command: modelData.command
                    label: modelData.label
                    glow: modelData.glow
                    icon: modelData.icon
                    small: true
                    onActivated: root.fsCommand(command, "")
                }
            }
        }
    }

    // A button that glows in its colour, brighter under the mouse. Its object
    // name is its command.
    component ConsoleButton: Item {
        id: button
        signal activated
        property string command
        property string label
        property color glow
        property string icon
        property bool small: false

        objectName: command
        width: small ? 172 : 112
        height: small ? 58 : 102

        // Halo.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 14
            color: "transparent"
            border.color: button.glow
            border.width: 4
            opacity: mouse.containsMouse ? 0.35 : 0.12
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: mouse.pressed ? Qt.rgba(button.glow.r, button.glow.g, button.glow.b, 0.35) : "#101018"
            border.color: button.glow
            border.width: 2
        }
        Shape {
            id: glyph
            width: 24
            height: 24
            scale: button.small ? 1.1 : 1.7
            x: button.small ? 20 : (button.width - width) / 2
            y: button.small ? (button.height - height) / 2 : 24
            ShapePath {
                fillColor: button.glow
                strokeWidth: -1
                fillRule: ShapePath.OddEvenFill
                PathSvg { path: button.icon }
            }
        }
        Text {
            anchors.horizontalCenter: button.small ? undefined : parent.horizontalCenter
            x: button.small ? 58 : 0
            y: button.small ? (button.height - height) / 2 : button.height - height - 10
            text: button.label
            font.pixelSize: button.small ? 16 : 13
            font.bold: true
            font.letterSpacing: 2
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
