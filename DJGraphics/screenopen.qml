import QtQuick

// The stage's screen. Frame 0 shows it closed behind two shutters; playing it
// slides the shutters apart to reveal the lit screen.
Item {
    id: root
    width: 480
    height: 320

    property int totalFrames: 26
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    // How far open, eased so the shutters start and stop gently.
    readonly property real opening: {
        const p = frame / (totalFrames - 1);
        return p * p * (3 - 2 * p);
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // The frame around the screen.
    Rectangle {
        id: bezel
        anchors.fill: parent
        anchors.margins: 4
        radius: 8
        color: "#0a0a10"
        border.color: "#00e5ff"
        border.width: 2
    }

    Item {
        id: screen
        anchors.fill: bezel
        anchors.margins: 10
        clip: true

        // The lit screen behind the shutters: deep blue with scan lines.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#06202c" }
                GradientStop { position: 0.5; color: "#020a10" }
                GradientStop { position: 1.0; color: "#06202c" }
            }
        }
        Repeater {
            model: Math.max(0, Math.ceil(screen.height / 6))
            Rectangle {
                y: index * 6
                width: screen.width
                height: 1
                color: "#1400e5ff"
            }
        }
        Text {
            anchors.centerIn: parent
            text: "\u266A"
            font.pixelSize: screen.height * 0.35
            color: "#39ff14"
            opacity: 0.25 * root.opening
        }

        Shutter {
            x: -width * root.opening
            width: screen.width / 2
            height: screen.height
            edgeOnRight: true
        }
        Shutter {
            x: screen.width / 2 + width * root.opening
            width: screen.width / 2
            height: screen.height
            edgeOnRight: false
        }

        Text {
            anchors.centerIn: parent
            text: "DJ ZUZU"
            font.pixelSize: Math.max(12, screen.height * 0.16)
            font.bold: true
            font.letterSpacing: 4
            color: "#ffd6f6"
            style: Text.Outline
            styleColor: "#ff2bd6"
            opacity: Math.max(0, 1 - root.opening * 3)
        }
    }

    component Shutter: Rectangle {
        id: shutter
        property bool edgeOnRight
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1e0b2a" }
            GradientStop { position: 1.0; color: "#0b0412" }
        }
        // Slats.
        Repeater {
            model: Math.max(0, Math.ceil(shutter.height / 14))
            Rectangle {
                y: 7 + index * 14
                width: shutter.width
                height: 2
                color: "#2e1444"
            }
        }
        // The neon edge where the shutters meet, with its halo.
        Rectangle {
            x: shutter.edgeOnRight ? shutter.width - width : 0
            width: 16
            height: shutter.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: shutter.edgeOnRight ? "#00ff2bd6" : "#a0ff2bd6" }
                GradientStop { position: 1.0; color: shutter.edgeOnRight ? "#a0ff2bd6" : "#00ff2bd6" }
            }
        }
        Rectangle {
            x: shutter.edgeOnRight ? shutter.width - width : 0
            width: 3
            height: shutter.height
            color: "#ff7ae6"
        }
    }
}
