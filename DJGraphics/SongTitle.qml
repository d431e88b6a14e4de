import QtQuick

// The song now playing. Frame 0 is the resting look; playing it sends a sweep
// of light across the panel and flashes the underline, ending as it began.
Item {
    id: root
    width: 809
    height: 141

    property int totalFrames: 20
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    property string sSongTitle: ""
    property string sSongArtist: ""
    property string sSongFolder: ""

    readonly property real progress: frame / (totalFrames - 1)
    // Rises and falls once over the animation.
    readonly property real flash: Math.sin(progress * Math.PI)

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: 3
        radius: 10
        color: "#07070c"
        border.color: "#00e5ff"
        border.width: 2
        clip: true

        // Accent bar on the left.
        Rectangle {
            x: 14
            y: 16
            width: 5
            height: panel.height - 32
            radius: 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#ff2bd6" }
                GradientStop { position: 1.0; color: "#00e5ff" }
            }
        }

        Column {
            x: 34
            y: 10
            width: panel.width - 52
            spacing: 2

            Text {
                width: parent.width
                text: root.sSongTitle
                elide: Text.ElideRight
                font.pixelSize: 38
                font.bold: true
                color: "white"
                style: Text.Outline
                styleColor: "#ff2bd6"
            }
            Rectangle {
                width: parent.width * (0.35 + 0.65 * root.flash)
                height: 3
                radius: 1
                color: "#ff2bd6"
                opacity: 0.5 + 0.5 * root.flash
            }
            Text {
                width: parent.width
                topPadding: 4
                text: root.sSongArtist
                elide: Text.ElideRight
                font.pixelSize: 26
                color: "#00e5ff"
            }
            Text {
                width: parent.width
                text: root.sSongFolder
                elide: Text.ElideMiddle
                font.pixelSize: 15
                color: "#39ff14"
                opacity: 0.8
            }
        }

        // The sweep: a slanted band of light crossing once, off the panel at
        // the first and last frames.
        Rectangle {
            width: 90
            height: panel.height * 2
            y: -panel.height / 2
            x: -160 + root.progress * (panel.width + 220)
            rotation: 20
            visible: root.frame > 0 && root.frame < root.totalFrames - 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#00ffffff" }
                GradientStop { position: 0.5; color: "#38ffffff" }
                GradientStop { position: 1.0; color: "#00ffffff" }
            }
        }
    }
}
