import QtQuick
import "keys.js" as K

// The pager: it buzzes, he pulls it out and holds it up to the crowd. From
// frame 21 on its display shows the message in `line1`.
ZuzuStage {
    id: root
    totalFrames: 60

    property string line1: ""

    readonly property bool showsMessage: frame >= 21
    // 0 hidden behind the booth, 1 held up high.
    readonly property real lift: K.at(frame, [0, 0, 10, 0, 18, 1])
    readonly property real beat: K.nod(frame, 8)

    headTurn: K.at(frame, [0, 0, 4, 0.5, 18, 0.7])
    sway: K.at(frame, [0, 0, 10, 0, 18, -16])
    headTilt: K.at(frame, [0, 0, 4, 6, 18, 10])
    headNod: frame >= 21 ? 6 * beat : 0
    brows: K.at(frame, [0, 0, 2, 1, 60, 1])
    mouth: K.at(frame, [0, 0, 2, 0.6, 8, 0.2, 20, 0.2, 23, 0.9, 30, 0.4])
    rightHandX: K.at(frame, [0, 388, 4, 388, 9, 410, 18, 430])
    rightHandY: K.at(frame, [0, 234, 4, 234, 9, 272, 18, 160])
    rightWrist: -20 * lift

    frontItems: [
        // Something buzzes below the booth before he finds it.
        Text {
            x: 420; y: 188
            visible: root.frame < 9
            text: "BZZ!"
            font.pixelSize: 22
            font.bold: true
            color: root.frame % 2 ? "#ffe14d" : "#39ff14"
            rotation: root.frame % 2 ? -8 : 8
        },
        // The pager, held up big enough to read across the room.
        Item {
            visible: root.lift > 0.05
            x: root.rightHandX - 94
            y: root.rightHandY - 112
            scale: 0.4 + 0.6 * root.lift
            transformOrigin: Item.Bottom
            width: 188
            height: 118
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "#1c1c26"
                border.color: "#00e5ff"
                border.width: 3
            }
            Rectangle {
                id: display
                x: 8; y: 8; width: 172; height: 86; radius: 6
                color: "#0a2a0a"
                border.color: "#39ff14"
                border.width: 2
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: root.showsMessage ? root.line1 : (root.frame % 4 < 2 ? "NEW PAGE" : "")
                    // Lines break between words only; a long word makes the
                    // text smaller instead.
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 11
                    font.pixelSize: 34
                    font.bold: true
                    color: "#8dff8d"
                }
            }
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    x: 46 + index * 36; y: 100; width: 24; height: 10; radius: 5
                    color: index === 1 ? "#ff2bd6" : "#505068"
                }
            }
        }
    ]
}
