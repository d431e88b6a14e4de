import QtQuick

// A round neon button with a glyph, as the controller's image buttons are
// drawn: dim when normal, lit when highlighted.
Rectangle {
    id: button
    property string glyph
    property color glow: "#00e5ff"
    property bool lit: false

    radius: Math.min(width, height) / 2
    color: lit ? Qt.rgba(glow.r, glow.g, glow.b, 0.35) : "#101018"
    border.color: glow
    border.width: lit ? 2 : 1.5

    Text {
        anchors.centerIn: parent
        text: button.glyph
        font.pixelSize: Math.min(button.width, button.height) * 0.5
        font.bold: true
        color: button.lit ? "white" : button.glow
    }
}
