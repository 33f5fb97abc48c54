// The editor's fonts and colours in Qt terms: a TFont as a QFont, and the faces the canvas draws
// Windows-1251 bytes with, one glyph and one whole-pixel advance per byte.
#pragma once

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <array>
#include <memory>

#include "ztCanvas.h"
#include "ztFont.h"

namespace zt::qt {

// 0x00BBGGRR as a QColor; clBtnFace is the theme's button colour.
[[nodiscard]] QColor ToQColor(TColor color);

// The QFont of a TFont with the style given (the TFont's own Style is not consulted): a negative
// Height is the character height in pixels, a positive one the cell height.
[[nodiscard]] QFont ToQFont(const TFont& font, TFontStyles style);
// A font from a font dialog as the editor keeps it.
[[nodiscard]] TFont FromQFont(const QFont& font, TColor color = clBlack);

// One font in one style, ready to draw single bytes on a grid of whole pixels.
struct TztQtFace {
    QFont Font;
    QRawFont Raw;
    int Ascent = 0;
    int Height = 0;
    std::array<quint32, 256> Glyphs{};
    // Bytes that leave no ink (blank, no-break space, control characters): nothing to draw.
    std::array<bool, 256> Blank{};

    // The byte's advance in whole pixels. Each is measured when first asked for: a face is made
    // before the window is first painted, when few of its bytes are on the screen, and measuring
    // all 256 (a glyph outline each) costs a few milliseconds.
    [[nodiscard]] int Advance(unsigned char byte) const {
        const int advance = advances_[byte];
        return advance >= 0 ? advance : measure(byte);
    }
    [[nodiscard]] TSize Extent(std::string_view text) const;

private:
    friend const TztQtFace& Face(const TFont& font, TFontStyles style);

    [[nodiscard]] static std::unique_ptr<TztQtFace> make(const TFont& font, TFontStyles style);
    int measure(unsigned char byte) const;

    // The character of each byte as measured: a blank for a control character.
    QString chars_;
    mutable std::array<int, 256> advances_{};
};

// Faces are built on first use and kept for the run; they belong to the GUI thread.
[[nodiscard]] const TztQtFace& Face(const TFont& font, TFontStyles style);

}  // namespace zt::qt
