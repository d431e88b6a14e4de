import "parts"

GlyphButton {
    width: 27
    height: 24
    glyph: "\u266A"
    glow: "#ffe14d"
    lit: true
}
