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

    // Drawn on the 809 x 141 design and scaled to the surface.
    Item {
        id: design
        width: 809
        height: 141
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Rectangle {
            id: panel
            x: 3
            y: 3
            width: design.width - 6
            height: 124
            radius: 10
            color: "#07070c"
            border.color: "#00e5ff"
            border.width: 2
            clip: true

            // A record turning on the left while the strip plays.
            Rectangle {
                x: 22; y: 10; width: 102; height: 102; radius: 51
                color: "#050508"
                border.color: "#3a3a55"
                border.width: 2
                Rectangle { anchors.centerIn: parent; width: 74; height: 74; radius: 37; color: "transparent"; border.color: "#1c1c2a"; border.width: 2 }
                Rectangle { anchors.centerIn: parent; width: 34; height: 34; radius: 17; color: "#ff2bd6" }
                Rectangle {
                    x: 51 + 28 * Math.cos(root.progress * 4 * Math.PI) - 3
                    y: 51 + 28 * Math.sin(root.progress * 4 * Math.PI) - 3
                    width: 6; height: 6; radius: 3
                    color: "white"
                }
            }

            Column {
                x: 146
                y: 6
                width: panel.width - 160
                spacing: 1

                Text {
                    width: parent.width
                    text: root.sSongTitle
                    elide: Text.ElideRight
                    font.pixelSize: 36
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
                    topPadding: 2
                    visible: text !== ""
                    text: root.sSongArtist
                    elide: Text.ElideRight
                    font.pixelSize: 24
                    color: "#00e5ff"
                }
                Text {
                    width: parent.width
                    text: root.sSongFolder
                    elide: Text.ElideMiddle
                    font.pixelSize: 16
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
}
