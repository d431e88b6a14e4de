import "parts"

GlyphButton {
    width: 30
    height: 29
    glyph: "\u25B6"
    glow: "#39ff14"
    lit: false
}
