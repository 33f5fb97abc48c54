// The editor's font and the font the settings store keeps.
#include "EditorFontSettings.h"

namespace tovu {

settings::TFontSettings FontSettingsOf(const zt::TFont& font) {
    settings::TFontSettings stored;
    stored.Name = font.Name;
    stored.SetHeight(font.Height);
    stored.Charset = font.Charset;
    stored.Color = font.Color;
    stored.Style = font.Style;
    stored.PixelsPerInch = zt::TFont::PixelsPerInch;
    return stored;
}

zt::TFont EditorFontOf(const settings::TFontSettings& font) {
    zt::TFont editorFont;
    editorFont.Name = font.Name;
    editorFont.Height = font.Height();
    editorFont.Charset = font.Charset;
    editorFont.Color = font.Color;
    // The four style bits are all a font can have; the store's other bits mean nothing.
    editorFont.Style = static_cast<zt::TFontStyles>(font.Style & 0x0F);
    return editorFont;
}

}  // namespace tovu
