import "parts"

GlyphButton {
    width: 32
    height: 30
    glyph: "\u25B6"
    glow: "#39ff14"
    lit: true
}
