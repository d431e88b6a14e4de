import "parts"

GlyphButton {
    width: 24
    height: 25
    glyph: "\u266A"
    glow: "#ffe14d"
    lit: false
}
