import "parts"

GlyphButton {
    width: 19
    height: 17
    glyph: "+"
    glow: "#00e5ff"
    lit: true
}
