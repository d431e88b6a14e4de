import QtQuick
import "../../DJGraphics/keys.js" as K

// The background of the controller's button area: the console's dark panel
// with the logo and a row of lights.
Rectangle {
    width: 357
    height: 105
    radius: 8
    border.color: "#3a3a5a"
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#1c1c2c" }
        GradientStop { position: 1.0; color: "#0c0c14" }
    }
    Text {
        x: 14; y: 8
        text: "DJ ZUZU"
        font.pixelSize: 26
        font.bold: true
        font.letterSpacing: 3
        color: "#ffd6f6"
        style: Text.Outline
        styleColor: "#ff2bd6"
    }
    Rectangle {
        x: 20; y: 56; width: 160; height: 40; radius: 20
        color: "#08080e"
        border.color: "#2a2a40"
        border.width: 2
    }
    Repeater {
        model: 10
        Rectangle {
            required property int index
            x: 200 + index * 14; y: 86 - height; width: 9
            height: 8 + 40 * K.level(3, index)
            radius: 2
            color: ["#39ff14", "#ffe14d", "#ff2bd6"][index % 3]
        }
    }
}
