import QtQuick
import "keys.js" as K

// A banner: the screen opens and the message in `sBannerText` scrolls across
// in big neon letters, then the screen closes.
ClubScreen {
    id: root
    totalFrames: 140
    frameRate: 20
    shutter: K.at(frame, [0, 1, 5, 0, 134, 0, 139, 1])

    property string sBannerText: ""

    // The message enters from the right as the shutter lifts and has left on
    // the left before it comes down.
    readonly property real travel: Math.max(0, Math.min(1, (frame - 4) / 128))

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#14001e" }
            GradientStop { position: 0.5; color: "#000000" }
            GradientStop { position: 1.0; color: "#00141e" }
        }
    }
    // Bulbs chasing along the top and the bottom.
    Repeater {
        model: 28
        Rectangle {
            required property int index
            x: 6 + (index % 14) * 20
            y: index < 14 ? 10 : 266
            width: 10; height: 10; radius: 5
            color: "#ffe14d"
            opacity: (root.frame + index) % 3 === 0 ? 1 : 0.2
        }
    }
    Text {
        id: message
        x: parent.width - root.travel * (parent.width + width)
        anchors.verticalCenter: parent.verticalCenter
        text: root.sBannerText
        font.pixelSize: 84
        font.bold: true
        color: "white"
        style: Text.Outline
        styleColor: "#ff2bd6"
    }
}
