import QtQuick
import "keys.js" as K

// The root of every screen scene: the stage's screen in its neon frame, with a
// roller shutter in front. Scenes put their show inside and say how far the
// shutter is down. Drawn on a 305 x 327 design (the screen surface at 96 dpi)
// and scaled to the surface. Not a movie of its own.
//
// The program lays a video's picture exactly over the window, at (5, 3)
// 282 x 293 of the design, so the frame runs just outside it, square inside.
Item {
    id: root
    width: 305
    height: 327

    property int totalFrames: 1
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    // 0 open, 1 closed.
    property real shutter: 0
    default property alias show: picture.data

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: design
        width: 305
        height: 327
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Rectangle {
            x: 2; y: 0; width: 288; height: 326; radius: 3
            color: "#07070c"
            border.color: "#00e5ff"
            border.width: 3
        }

        Item {
            id: window
            x: 5; y: 3; width: 282; height: 293
            clip: true

            Item {
                id: picture
                anchors.fill: parent
            }

            // The shutter rolls down from the top; its slats and the neon
            // edge at its foot.
            Item {
                width: window.width
                height: window.height * root.shutter
                visible: root.shutter > 0
                clip: true
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#1e0b2a" }
                        GradientStop { position: 1.0; color: "#0b0412" }
                    }
                }
                Repeater {
                    model: 21
                    Rectangle {
                        required property int index
                        y: parent.height - 14 * (index + 1)
                        width: window.width
                        height: 2
                        color: "#2e1444"
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - window.height / 2 - height / 2
                    text: "DJ\nZUZU"
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.85
                    font.pixelSize: 64
                    font.bold: true
                    font.letterSpacing: 4
                    color: "#ffd6f6"
                    style: Text.Outline
                    styleColor: "#ff2bd6"
                }
                Rectangle {
                    y: parent.height - 4
                    width: window.width
                    height: 4
                    color: "#ff7ae6"
                }
            }
        }

        // The window's sill, the frame's neon under the picture.
        Rectangle {
            x: 2; y: 296; width: 288; height: 3
            color: "#00e5ff"
        }

        // The screen's foot, below the picture, where a video never covers
        // it: chasing lights.
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: 20 + index * 22; y: 306; width: 10; height: 10; radius: 5
                color: ["#ff2bd6", "#00e5ff", "#39ff14"][index % 3]
                opacity: (root.frame + index) % 3 === 0 ? 1 : 0.25
            }
        }
    }
}
