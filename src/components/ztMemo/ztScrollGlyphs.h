// The scroll bars' shared bitmaps: the checkered track tile and the four arrow glyphs.
#pragma once

#include "ztGlyph.h"

namespace zt {

// Built on first use and shared by every bar for the rest of the run.
[[nodiscard]] const TztGlyph& TrackTile();
[[nodiscard]] const TztGlyph& ArrowUp();
[[nodiscard]] const TztGlyph& ArrowDown();
[[nodiscard]] const TztGlyph& ArrowLeft();
[[nodiscard]] const TztGlyph& ArrowRight();

}  // namespace zt
