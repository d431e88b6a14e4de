import "parts"

GlyphButton {
    width: 31
    height: 31
    glyph: "\u275A\u275A"
    glow: "#ffe14d"
    lit: false
}
