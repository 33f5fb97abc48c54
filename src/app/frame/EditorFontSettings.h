// The editor's font and the font the settings store keeps: the same face, height, character
// set, colour and style bits.
#pragma once

#include "FontSettings.h"
#include "ztFont.h"

namespace tovu {

[[nodiscard]] settings::TFontSettings FontSettingsOf(const zt::TFont& font);
[[nodiscard]] zt::TFont EditorFontOf(const settings::TFontSettings& font);

}  // namespace tovu
