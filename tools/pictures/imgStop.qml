import "parts"

GlyphButton {
    width: 23
    height: 21
    glyph: "\u25A0"
    glow: "#ff2bd6"
    lit: false
}
