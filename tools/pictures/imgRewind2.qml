import "parts"

GlyphButton {
    width: 25
    height: 25
    glyph: "\u25C0\u25C0"
    glow: "#00e5ff"
    lit: true
}
