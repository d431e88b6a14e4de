import "parts"

GlyphButton {
    width: 23
    height: 24
    glyph: "\u25B6\u25B6"
    glow: "#00e5ff"
    lit: false
}
