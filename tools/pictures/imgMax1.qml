import "parts"

GlyphButton {
    width: 14
    height: 15
    glyph: "+"
    glow: "#00e5ff"
    lit: false
}
