import "parts"

GlyphButton {
    width: 23
    height: 22
    glyph: "\u25C0\u25C0"
    glow: "#00e5ff"
    lit: false
}
