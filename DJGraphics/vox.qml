import QtQuick
import QtQuick.Shapes
import "keys.js" as K

// A sound-wave show: the screen opens on a dancing equaliser with an
// oscilloscope trace across it, then closes again.
ClubScreen {
    id: root
    totalFrames: 48
    shutter: K.at(frame, [0, 1, 4, 0, 43, 0, 47, 1])

    Rectangle {
        anchors.fill: parent
        color: "#05030a"
    }
    // Mirrored bars around the middle line.
    Repeater {
        model: 14
        Rectangle {
            required property int index
            readonly property real level: K.level(root.frame, index)
            x: 8 + index * 19.5
            width: 13
            height: 20 + 200 * level
            y: 143 - height / 2
            radius: 4
            color: level > 0.75 ? "#ff2bd6" : level > 0.45 ? "#00e5ff" : "#39ff14"
            opacity: 0.85
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "white"
            strokeWidth: 3
            fillColor: "transparent"
            PathPolyline {
                path: {
                    const points = [];
                    for (let i = 0; i <= 28; ++i) {
                        const x = i * 10;
                        const wave = Math.sin(i * 0.7 + root.frame * 0.9) * Math.sin(i * 0.23 + root.frame * 0.3);
                        points.push(Qt.point(x, 143 + 90 * wave));
                    }
                    return points;
                }
            }
        }
    }
    // A ring pulsing out from the middle on every beat.
    Rectangle {
        readonly property real grow: (root.frame % 6) / 6
        anchors.centerIn: parent
        width: 40 + 240 * grow
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "#ffe14d"
        border.width: 4
        opacity: 1 - grow
    }
}
