import QtQuick
import QtQuick.Shapes

// DJ Zuzu's head, drawn on a 240 x 240 design: the crest of hair, cyan
// sunglasses, magenta headphones. Shared by the character scenes and the
// pictures; not a movie of its own.
Item {
    id: head
    width: 240
    height: 240

    // -1 looks to his right (the crowd's left), 1 towards the screen.
    property real turn: 0
    // 0 closed grin, 1 wide open.
    property real mouth: 0
    // How far the features drop below the outline: positive reads as the
    // face tipping forward, negative as looking up.
    property real features: 0
    // Eyebrows raised (1) or frowning (-1).
    property real brows: 0
    property bool cupGlow: true

    readonly property real featureX: turn * 16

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

    // The crest: spiky hair swept up, tinted by the stage lights.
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
            startX: 96 + head.featureX / 2; startY: 44
            PathLine { x: 104 + head.featureX; y: 20 }
            PathLine { x: 114 + head.featureX; y: 40 }
            PathLine { x: 128 + head.featureX; y: 14 }
            PathLine { x: 136 + head.featureX; y: 40 }
            PathLine { x: 152 + head.featureX; y: 24 }
            PathLine { x: 150 + head.featureX / 2; y: 50 }
        }
    }

    Item {
        id: face
        width: 240
        height: 240
        x: head.featureX
        y: head.features

        // Eyebrows over the glasses.
        Rectangle {
            x: 80; y: 88 - head.brows * 6; width: 30; height: 6; radius: 3
            rotation: 8 - head.brows * 8
            color: "#2a1530"
        }
        Rectangle {
            x: 130; y: 88 - head.brows * 6; width: 30; height: 6; radius: 3
            rotation: -8 + head.brows * 8
            color: "#2a1530"
        }

        // Sunglasses with a glint.
        Rectangle {
            x: 76; y: 100; width: 40; height: 24; radius: 8
            color: "#050508"
            border.color: "#00e5ff"
            border.width: 3
        }
        Rectangle {
            x: 124; y: 100; width: 40; height: 24; radius: 8
            color: "#050508"
            border.color: "#00e5ff"
            border.width: 3
        }
        Rectangle {
            x: 114; y: 106; width: 12; height: 3
            color: "#00e5ff"
        }
        Rectangle {
            x: 84; y: 105; width: 12; height: 3; rotation: -30
            color: "#c0ffffff"
        }
        Rectangle {
            x: 132; y: 105; width: 12; height: 3; rotation: -30
            color: "#c0ffffff"
        }

        // Nose.
        Rectangle {
            x: 115; y: 126; width: 10; height: 12; radius: 5
            color: "#c98e68"
        }

        // The mouth: a grin at rest, an open shout when talking.
        Shape {
            anchors.fill: parent
            ShapePath {
                fillColor: "#5a1020"
                strokeColor: "#3a0810"
                strokeWidth: 2
                startX: 100 - head.mouth * 4; startY: 148
                PathQuad { x: 140 + head.mouth * 4; y: 148; controlX: 120; controlY: 160 + head.mouth * 26 }
                PathQuad { x: 100 - head.mouth * 4; y: 148; controlX: 120; controlY: 152 - head.mouth * 6 }
            }
        }
        Rectangle {
            x: 108; y: 148; width: 24; height: 4; radius: 2
            color: "white"
            opacity: Math.min(1, head.mouth * 3)
        }
    }

    // Headphones: the band over the hair and a glowing cup each side.
    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: "#ff2bd6"
            strokeWidth: 8
            capStyle: ShapePath.RoundCap
            startX: 56; startY: 112
            PathCubic { x: 184; y: 112; control1X: 50; control1Y: 26; control2X: 190; control2Y: 26 }
        }
    }
    Rectangle {
        x: 40 - head.turn * 3; y: 94; width: 28; height: 50; radius: 11
        color: "#101018"
        border.color: "#ff2bd6"
        border.width: 4
    }
    Rectangle {
        x: 172 - head.turn * 3; y: 94; width: 28; height: 50; radius: 11
        color: "#101018"
        border.color: "#ff2bd6"
        border.width: 4
    }
    Rectangle {
        x: 46 - head.turn * 3; y: 107; width: 7; height: 24; radius: 3
        color: "#39ff14"
        visible: head.cupGlow
    }
    Rectangle {
        x: 187 - head.turn * 3; y: 107; width: 7; height: 24; radius: 3
        color: "#39ff14"
        visible: head.cupGlow
    }
}
