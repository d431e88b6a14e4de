import QtQuick
import QtQuick.Shapes
import "keys.js" as K

// The root of every character scene: DJ Zuzu behind his booth on the black
// club stage, with two turntables, a mixer and a record crate. Scenes pose him
// by binding the properties below to `frame`. Drawn on a 609 x 329 design
// (the character surface at 96 dpi) and scaled to the surface. Not a movie of
// its own.
Item {
    id: root
    width: 609
    height: 329

    property int totalFrames: 16
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 12

    // Pictures draw the figure alone.
    property bool showBooth: true
    property bool showBackdrop: true

    // "1" while a track plays; the booth's level meter stands still otherwise.
    property string sMusicPlaying: ""

    // The body: sideways and downwards from its place behind the booth.
    property real sway: 0
    property real bounce: 0
    // The head: dropped (nod), tipped (tilt, degrees), turned (-1 to 1).
    property real headNod: 0
    property real headTilt: 0
    property real headTurn: 0
    property real mouth: 0
    property real brows: 0

    // Where the wrists are, in design pixels; the elbows follow. At rest the
    // hands lie on the two records.
    property real leftHandX: 172
    property real leftHandY: 234
    property real rightHandX: 388
    property real rightHandY: 234
    // Extra turn of each hand at the wrist, degrees.
    property real leftWrist: 0
    property real rightWrist: 0

    // Record rotation on each turntable, degrees; they spin with the frames.
    property real leftSpin: frame * 50
    property real rightSpin: frame * 50

    // The right hand points a finger along the forearm.
    property bool rightPointing: false

    // Things standing on the table (under the hands), and things drawn over
    // everything, such as what he holds: place them at the wrists.
    property alias tableItems: tableLayer.data
    property alias frontItems: frontLayer.data

    readonly property real upperArm: 56
    readonly property real foreArm: 54
    readonly property point leftShoulder: Qt.point(212 + sway, 202 + bounce)
    readonly property point rightShoulder: Qt.point(348 + sway, 202 + bounce)

    // Two-bone reach: the shoulder and elbow turns (QML rotation, 0 = hanging
    // down) that put the wrist on the target, with the elbow out to the side
    // `outward` (-1 left, 1 right) as arms are.
    function reach(shoulder, targetX, targetY, outward) {
        const dx = targetX - shoulder.x;
        const dy = targetY - shoulder.y;
        const span = Math.max(Math.abs(upperArm - foreArm) + 1,
                              Math.min(upperArm + foreArm - 0.5, Math.hypot(dx, dy)));
        const toTarget = Math.atan2(-dx, dy);
        const cosOpen = (upperArm * upperArm + span * span - foreArm * foreArm) / (2 * upperArm * span);
        const open = Math.acos(Math.max(-1, Math.min(1, cosOpen)));
        // Of the two elbows that reach, the one further out.
        const bend = -Math.sin(toTarget + open) * outward >= -Math.sin(toTarget - open) * outward ? 1 : -1;
        const upper = toTarget + bend * open;
        const elbowX = shoulder.x - upperArm * Math.sin(upper);
        const elbowY = shoulder.y + upperArm * Math.cos(upper);
        const lower = Math.atan2(-(targetX - elbowX), targetY - elbowY);
        return [upper * 180 / Math.PI, (lower - upper) * 180 / Math.PI];
    }

    readonly property var leftPose: reach(leftShoulder, leftHandX, leftHandY, -1)
    readonly property var rightPose: reach(rightShoulder, rightHandX, rightHandY, 1)

    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: root.showBackdrop
    }

    Item {
        id: design
        width: 609
        height: 329
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        // The club behind him: a spotlight and a truss of chasing lights.
        Item {
            visible: root.showBackdrop
            Shape {
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 280; y1: 0; x2: 280; y2: 260
                        GradientStop { position: 0.0; color: "#58c0f0ff" }
                        GradientStop { position: 1.0; color: "#0000e5ff" }
                    }
                    startX: 250; startY: 0
                    PathLine { x: 310; y: 0 }
                    PathLine { x: 430; y: 260 }
                    PathLine { x: 130; y: 260 }
                    PathLine { x: 250; y: 0 }
                }
            }
            Rectangle {
                x: 30; y: 9; width: 500; height: 2
                color: "#2a2a3a"
            }
            Repeater {
                model: 12
                Rectangle {
                    required property int index
                    readonly property bool lit: (root.frame + index) % 4 === 0
                    x: 40 + index * 42; y: 4; width: 12; height: 12; radius: 6
                    color: ["#ff2bd6", "#00e5ff", "#39ff14"][index % 3]
                    opacity: lit ? 1 : 0.25
                }
            }
        }

        // Torso in his dark tee with the club's letter.
        Item {
            id: body
            x: root.sway
            y: root.bounce
            width: 609
            height: 329

            Rectangle {
                x: 268; y: 150; width: 24; height: 40
                color: "#c98e68"
            }
            Shape {
                ShapePath {
                    fillColor: "#2a1040"
                    strokeColor: "#ff2bd6"
                    strokeWidth: 3
                    startX: 196; startY: 330
                    PathLine { x: 192; y: 226 }
                    PathCubic { x: 280; y: 184; control1X: 190; control1Y: 196; control2X: 236; control2Y: 184 }
                    PathCubic { x: 368; y: 226; control1X: 324; control1Y: 184; control2X: 370; control2Y: 196 }
                    PathLine { x: 364; y: 330 }
                }
            }
            Text {
                x: 266; y: 196
                text: "Z"
                font.pixelSize: 30
                font.bold: true
                color: "#39ff14"
            }
            // Legs, hidden behind the booth on the stage.
            Rectangle {
                x: 222; y: 318; width: 50; height: 150; radius: 8
                color: "#1d2b4a"
                visible: !root.showBooth
            }
            Rectangle {
                x: 288; y: 318; width: 50; height: 150; radius: 8
                color: "#1d2b4a"
                visible: !root.showBooth
            }
            Rectangle {
                x: 206; y: 460; width: 68; height: 24; radius: 10
                color: "white"
                border.color: "#00e5ff"
                border.width: 3
                visible: !root.showBooth
            }
            Rectangle {
                x: 286; y: 460; width: 68; height: 24; radius: 10
                color: "white"
                border.color: "#00e5ff"
                border.width: 3
                visible: !root.showBooth
            }
        }

        ZuzuHead {
            id: head
            // The head pivots on the neck.
            x: 280 + root.sway - 120 * 0.8
            y: 180 + root.bounce + root.headNod - 180 * 0.8
            transform: [
                Scale { xScale: 0.8; yScale: 0.8 },
                Rotation { origin.x: 96; origin.y: 144; angle: root.headTilt }
            ]
            turn: root.headTurn
            mouth: root.mouth
            brows: root.brows
            features: root.headNod * 0.5
        }

        // The table top with the decks.
        Item {
            visible: root.showBooth
            Rectangle {
                x: 84; y: 226; width: 400; height: 30; radius: 4
                color: "#181826"
                border.color: "#30304a"
                border.width: 2
            }
            Turntable { x: 100; y: 226; spin: root.leftSpin }
            Turntable { x: 330; y: 226; spin: root.rightSpin }
            // Mixer with its fader.
            Rectangle {
                x: 236; y: 228; width: 88; height: 22; radius: 3
                color: "#0d0d14"
                border.color: "#ff2bd6"
                border.width: 1
            }
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    x: 244 + index * 20; y: 232; width: 8; height: 8; radius: 4
                    color: ["#39ff14", "#ffe14d", "#ff2bd6", "#00e5ff"][index]
                }
            }
            Rectangle {
                x: 262 + 24 * K.swing(root.frame, 16) * 0.3 + 12; y: 243; width: 10; height: 5; radius: 2
                color: "white"
            }
        }
        Item {
            id: tableLayer
        }

        Arm {
            id: leftArm
            x: root.leftShoulder.x
            y: root.leftShoulder.y
            shoulder: root.leftPose[0]
            elbow: root.leftPose[1]
            wrist: root.leftWrist
            thumbOut: 1
        }
        Arm {
            id: rightArm
            x: root.rightShoulder.x
            y: root.rightShoulder.y
            shoulder: root.rightPose[0]
            elbow: root.rightPose[1]
            wrist: root.rightWrist
            thumbOut: -1
            pointing: root.rightPointing
        }

        // Front of the booth with its lights, and the crate of records.
        Item {
            visible: root.showBooth
            Rectangle {
                x: 80; y: 252; width: 408; height: 90; radius: 6
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#24103a" }
                    GradientStop { position: 1.0; color: "#06060c" }
                }
                border.color: "#00e5ff"
                border.width: 3
            }
            Repeater {
                model: 16
                Rectangle {
                    required property int index
                    readonly property real level: root.sMusicPlaying === "1" ? K.level(root.frame, index) : 0
                    x: (index < 8 ? 96 : 364) + (index % 8) * 14
                    y: 318 - height
                    width: 9
                    height: 8 + 44 * level
                    radius: 2
                    color: level > 0.75 ? "#ff2bd6" : level > 0.5 ? "#ffe14d" : "#39ff14"
                }
            }
            Text {
                x: 210; y: 262; width: 148
                horizontalAlignment: Text.AlignHCenter
                text: "ZUZU"
                font.pixelSize: 40
                font.bold: true
                font.letterSpacing: 2
                color: "#ffd6f6"
                style: Text.Outline
                styleColor: "#ff2bd6"
            }
            // The crate.
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    x: 38 + index * 9; y: 240 + (index % 2) * 6; width: 30; height: 40; radius: 2
                    rotation: -14 + index * 7
                    color: ["#ff2bd6", "#00e5ff", "#ffe14d", "#39ff14", "#ff8a2b"][index]
                    border.color: "black"
                    border.width: 1
                }
            }
            Rectangle {
                x: 30; y: 262; width: 76; height: 70; radius: 3
                color: "#3a2414"
                border.color: "#ff8a2b"
                border.width: 2
                Rectangle { x: 8; y: 14; width: 60; height: 3; color: "#5a3a20" }
                Rectangle { x: 8; y: 36; width: 60; height: 3; color: "#5a3a20" }
            }
        }
        Item {
            id: frontLayer
        }
    }

    // An arm hanging from its shoulder: the upper arm turns at the shoulder,
    // the forearm at the elbow, the hand at the wrist.
    component Arm: Item {
        id: arm
        property real shoulder: 0
        property real elbow: 0
        property real wrist: 0
        // Which side the thumb is on: 1 for the arm on the left.
        property real thumbOut: 1
        property bool pointing: false
        rotation: shoulder
        transformOrigin: Item.TopLeft

        Rectangle {
            x: -9; y: -4; width: 18; height: root.upperArm + 10; radius: 9
            color: "#dba27c"
            border.color: "#7a4a30"
            border.width: 2
        }
        // Sleeve.
        Rectangle {
            x: -13; y: -12; width: 26; height: 34; radius: 11
            color: "#2a1040"
            border.color: "#ff2bd6"
            border.width: 2
        }
        Item {
            y: root.upperArm
            rotation: arm.elbow
            transformOrigin: Item.TopLeft
            Rectangle {
                x: -8; y: -8; width: 16; height: root.foreArm + 8; radius: 8
                color: "#dba27c"
                border.color: "#7a4a30"
                border.width: 2
            }
            Item {
                y: root.foreArm
                rotation: arm.wrist
                transformOrigin: Item.TopLeft
                Rectangle {
                    x: -9; y: -6; width: 18; height: 6; radius: 2
                    color: "#39ff14"
                }
                Rectangle {
                    x: -12; y: -1; width: 24; height: 22; radius: 10
                    color: "#dba27c"
                    border.color: "#7a4a30"
                    border.width: 2
                }
                Rectangle {
                    x: arm.thumbOut > 0 ? 6 : -15; y: 0; width: 9; height: 14; radius: 4
                    rotation: arm.thumbOut * -25
                    color: "#dba27c"
                    border.color: "#7a4a30"
                    border.width: 2
                }
                Rectangle {
                    x: -4; y: 14; width: 8; height: 22; radius: 4
                    visible: arm.pointing
                    color: "#dba27c"
                    border.color: "#7a4a30"
                    border.width: 2
                }
            }
        }
    }

    component Turntable: Item {
        id: deck
        property real spin: 0
        readonly property real rad: spin * Math.PI / 180
        Rectangle {
            x: 0; y: 0; width: 132; height: 28; radius: 4
            color: "#26263a"
            border.color: "#00e5ff"
            border.width: 1
        }
        Shape {
            ShapePath {
                fillColor: "#050508"
                strokeColor: "#3a3a55"
                strokeWidth: 1
                PathAngleArc { centerX: 58; centerY: 14; radiusX: 50; radiusY: 11; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                fillColor: "#ff2bd6"
                strokeWidth: -1
                PathAngleArc { centerX: 58; centerY: 14; radiusX: 14; radiusY: 4; startAngle: 0; sweepAngle: 360 }
            }
        }
        // A white mark on the record shows it turning.
        Rectangle {
            x: 58 + 34 * Math.cos(deck.rad) - 3
            y: 14 + 7.5 * Math.sin(deck.rad) - 1.5
            width: 6; height: 3; radius: 1
            color: "white"
        }
        Rectangle {
            x: 112; y: 4; width: 4; height: 22; radius: 2
            rotation: 25
            color: "#c0c0d0"
        }
    }
}
