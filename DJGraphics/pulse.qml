import QtQuick

// A pulse of light running along the thin strip at the top of the stage.
Item {
    id: root
    width: 805
    height: 29

    property int totalFrames: 24
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    readonly property real progress: frame / (totalFrames - 1)
    readonly property real pulseWidth: 220
    readonly property real pulseX: -pulseWidth + progress * (805 + pulseWidth)
    readonly property real midY: Math.round(29 / 2)

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // Drawn on the 805 x 29 design and scaled to the surface.
    Item {
        id: design
        width: 805
        height: 29
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        // The unlit track with its studs.
        Rectangle {
            x: 0
            y: root.midY - 1
            width: design.width
            height: 2
            color: "#0b3a40"
        }
        Repeater {
            model: Math.max(0, Math.ceil(design.width / 35))
            Rectangle {
                x: 17 + index * 35 - 2
                y: root.midY - 2
                width: 4
                height: 4
                radius: 2
                color: "#5a1450"
            }
        }

        // The pulse: a soft halo with a bright core, its tail trailing left.
        Rectangle {
            x: root.pulseX
            y: 0
            width: root.pulseWidth
            height: design.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#0000e5ff" }
                GradientStop { position: 0.7; color: "#2000e5ff" }
                GradientStop { position: 0.92; color: "#60ff2bd6" }
                GradientStop { position: 1.0; color: "#00ff2bd6" }
            }
        }
        Rectangle {
            x: root.pulseX
            y: root.midY - 2
            width: root.pulseWidth
            height: 4
            radius: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#0000e5ff" }
                GradientStop { position: 0.75; color: "#00e5ff" }
                GradientStop { position: 0.95; color: "white" }
                GradientStop { position: 1.0; color: "#00ffffff" }
            }
        }
        Rectangle {
            x: root.pulseX + root.pulseWidth * 0.95 - width / 2
            y: root.midY - height / 2
            width: 14
            height: 14
            radius: 7
            color: "#80ffffff"
        }
    }
}
