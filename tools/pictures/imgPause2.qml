import "parts"

GlyphButton {
    width: 32
    height: 30
    glyph: "\u275A\u275A"
    glow: "#ffe14d"
    lit: true
}
