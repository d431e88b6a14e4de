import QtQuick
import QtQuick.Shapes
import QtQuick.Timeline

// The DJ's head nodding to the beat: two nods per loop, tilting one way and
// then the other. Drawn on a 240 x 240 design and scaled to the surface.
Item {
    id: root
    width: 240
    height: 240

    property int totalFrames: 16
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: figure
        width: 240
        height: 240
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        // Spotlight from above.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 120; y1: 0; x2: 120; y2: 240
                    GradientStop { position: 0.0; color: "#50c0f0ff" }
                    GradientStop { position: 1.0; color: "#0000e5ff" }
                }
                startX: 100; startY: 0
                PathLine { x: 140; y: 0 }
                PathLine { x: 230; y: 240 }
                PathLine { x: 10; y: 240 }
                PathLine { x: 100; y: 0 }
            }
        }

        // Shoulders in a dark tee with the club's letter.
        Item {
            id: body
            width: 240
            height: 240
            Rectangle {
                x: 108; y: 176; width: 24; height: 28
                color: "#c98e68"
            }
            Shape {
                anchors.fill: parent
                ShapePath {
                    fillColor: "#2a1040"
                    strokeColor: "#ff2bd6"
                    strokeWidth: 2
                    startX: 30; startY: 240
                    PathCubic { x: 120; y: 196; control1X: 34; control1Y: 206; control2X: 80; control2Y: 196 }
                    PathCubic { x: 210; y: 240; control1X: 160; control1Y: 196; control2X: 206; control2Y: 206 }
                }
            }
            Text {
                x: 108; y: 210
                text: "Z"
                font.pixelSize: 24
                font.bold: true
                color: "#39ff14"
            }
        }

        Item {
            id: head
            width: 240
            height: 240
            transformOrigin: Item.Bottom

            // Face.
            Shape {
                anchors.fill: parent
                ShapePath {
                    fillColor: "#dba27c"
                    strokeColor: "#7a4a30"
                    strokeWidth: 2
                    PathAngleArc { centerX: 120; centerY: 112; radiusX: 60; radiusY: 72; startAngle: 0; sweepAngle: 360 }
                }
            }

            // Spiky hair, tinted by the stage lights.
            Shape {
                anchors.fill: parent
                ShapePath {
                    fillColor: "#1b1030"
                    strokeColor: "#8a2be2"
                    strokeWidth: 2
                    startX: 58; startY: 104
                    PathCubic { x: 120; y: 38; control1X: 54; control1Y: 64; control2X: 84; control2Y: 38 }
                    PathCubic { x: 182; y: 104; control1X: 156; control1Y: 38; control2X: 186; control2Y: 64 }
                    PathLine { x: 168; y: 84 }
                    PathLine { x: 160; y: 98 }
                    PathLine { x: 146; y: 76 }
                    PathLine { x: 134; y: 92 }
                    PathLine { x: 120; y: 72 }
                    PathLine { x: 106; y: 92 }
                    PathLine { x: 94; y: 76 }
                    PathLine { x: 80; y: 98 }
                    PathLine { x: 72; y: 84 }
                    PathLine { x: 58; y: 104 }
                }
                ShapePath {
                    fillColor: "#1b1030"
                    strokeColor: "#8a2be2"
                    strokeWidth: 2
                    startX: 96; startY: 44
                    PathLine { x: 104; y: 20 }
                    PathLine { x: 114; y: 40 }
                    PathLine { x: 128; y: 14 }
                    PathLine { x: 136; y: 40 }
                    PathLine { x: 152; y: 24 }
                    PathLine { x: 150; y: 50 }
                }
            }

            // The features drop a little further than the outline on each
            // nod, which reads as the face tipping forward.
            Item {
                id: features
                width: 240
                height: 240

                // Sunglasses with a glint.
                Rectangle {
                    x: 76; y: 100; width: 40; height: 24; radius: 8
                    color: "#050508"
                    border.color: "#00e5ff"
                    border.width: 2
                }
                Rectangle {
                    x: 124; y: 100; width: 40; height: 24; radius: 8
                    color: "#050508"
                    border.color: "#00e5ff"
                    border.width: 2
                }
                Rectangle {
                    x: 114; y: 106; width: 12; height: 3
                    color: "#00e5ff"
                }
                Rectangle {
                    x: 84; y: 104; width: 12; height: 3; rotation: -30
                    color: "#c0ffffff"
                }
                Rectangle {
                    x: 132; y: 104; width: 12; height: 3; rotation: -30
                    color: "#c0ffffff"
                }

                // A grin that opens on the beat.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        fillColor: "#5a1020"
                        strokeColor: "#3a0810"
                        strokeWidth: 2
                        startX: 100; startY: 148
                        PathQuad { x: 140; y: 148; controlX: 120; controlY: 158 + mouth.open }
                        PathQuad { x: 100; y: 148; controlX: 120; controlY: 152 }
                    }
                }
                QtObject {
                    id: mouth
                    property real open: 0
                }
            }

            // Headphones: the band over the hair and a glowing cup each side.
            Shape {
                anchors.fill: parent
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: "#ff2bd6"
                    strokeWidth: 7
                    capStyle: ShapePath.RoundCap
                    startX: 56; startY: 112
                    PathCubic { x: 184; y: 112; control1X: 50; control1Y: 26; control2X: 190; control2Y: 26 }
                }
            }
            Rectangle {
                x: 42; y: 96; width: 26; height: 46; radius: 10
                color: "#101018"
                border.color: "#ff2bd6"
                border.width: 3
            }
            Rectangle {
                x: 172; y: 96; width: 26; height: 46; radius: 10
                color: "#101018"
                border.color: "#ff2bd6"
                border.width: 3
            }
            Rectangle {
                x: 47; y: 108; width: 6; height: 22; radius: 3
                color: "#39ff14"
            }
            Rectangle {
                x: 187; y: 108; width: 6; height: 22; radius: 3
                color: "#39ff14"
            }
        }

        // A note drifting up on each loop.
        Text {
            x: 190
            y: 90 - root.frame * 4
            text: "\u266B"
            font.pixelSize: 26
            color: "#39ff14"
            opacity: 1 - root.frame / root.totalFrames
        }
    }

    // Keyframes run to frame 16, which is frame 0 again, so the loop is seamless.
    Timeline {
        startFrame: 0
        endFrame: 16
        enabled: true
        currentFrame: root.frame

        KeyframeGroup {
            target: head
            property: "y"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4; value: 9; easing.type: Easing.OutQuad }
            Keyframe { frame: 8; value: 0; easing.type: Easing.InOutQuad }
            Keyframe { frame: 12; value: 9; easing.type: Easing.OutQuad }
            Keyframe { frame: 16; value: 0; easing.type: Easing.InOutQuad }
        }
        KeyframeGroup {
            target: head
            property: "rotation"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4; value: 5 }
            Keyframe { frame: 8; value: 0 }
            Keyframe { frame: 12; value: -5 }
            Keyframe { frame: 16; value: 0 }
        }
        KeyframeGroup {
            target: features
            property: "y"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4; value: 4 }
            Keyframe { frame: 8; value: 0 }
            Keyframe { frame: 12; value: 4 }
            Keyframe { frame: 16; value: 0 }
        }
        KeyframeGroup {
            target: mouth
            property: "open"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4; value: 10 }
            Keyframe { frame: 8; value: 0 }
            Keyframe { frame: 12; value: 10 }
            Keyframe { frame: 16; value: 0 }
        }
        KeyframeGroup {
            target: body
            property: "y"
            Keyframe { frame: 0; value: 0 }
            Keyframe { frame: 4; value: 3 }
            Keyframe { frame: 8; value: 0 }
            Keyframe { frame: 12; value: 3 }
            Keyframe { frame: 16; value: 0 }
        }
    }
}
