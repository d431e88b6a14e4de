import QtQuick

// What the open screen shows until the video lies over it: a glowing play
// sign on deep blue with scan lines. Not a movie of its own.
Item {
    id: waiting
    anchors.fill: parent
    property int frame: 0

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#06202c" }
            GradientStop { position: 0.5; color: "#020a10" }
            GradientStop { position: 1.0; color: "#06202c" }
        }
    }
    Repeater {
        model: 48
        Rectangle {
            required property int index
            y: index * 6
            width: waiting.width
            height: 1
            color: "#1800e5ff"
        }
    }
    Text {
        anchors.centerIn: parent
        text: "\u25B6"
        font.pixelSize: 110
        color: "#39ff14"
        // Pulses while the shutter moves, steady once fully open.
        opacity: 0.6 + 0.2 * Math.sin(Math.min(waiting.frame, 18) * 0.8)
    }
}
