import "parts"

GlyphButton {
    width: 22
    height: 23
    glyph: "\u25A0"
    glow: "#ff2bd6"
    lit: true
}
