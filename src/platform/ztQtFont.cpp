// Fonts and colours for the Qt canvas.
#include "ztQtFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "utf8.h"

namespace zt::qt {

namespace {

constexpr int kMaxPixelHeight = 4096;

}  // namespace

QColor ToQColor(TColor color) {
    if (color == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font, TFontStyles style) {
    QFont f(QString::fromStdString(font.Name));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    f.setKerning(false);
    // No real font is this high; the bound keeps the arithmetic below from overflowing.
    const int height = std::clamp(font.Height, -kMaxPixelHeight, kMaxPixelHeight);
    if (height < 0) {
        f.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: scale the character height so that ascent and descent fill the cell.
        f.setPixelSize(height);
        const int cell = QFontMetrics(f).height();
        if (cell > height) f.setPixelSize(std::max(1, height * height / cell));
    } else {
        f.setPixelSize(std::max(1, font.Size() * TFont::PixelsPerInch / 72));
    }
    return f;
}

TFont FromQFont(const QFont& font, TColor color) {
    TFont f;
    f.Name = font.family().toStdString();
    if (font.pixelSize() > 0)
        f.Height = -font.pixelSize();
    else
        f.SetSize(static_cast<int>(font.pointSizeF() + 0.5));
    f.Color = color;
    f.Style = static_cast<TFontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                       (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
    return f;
}

TSize TztQtFace::Extent(std::string_view text) const {
    int w = 0;
    for (char c : text) w += Advance(static_cast<unsigned char>(c));
    return {w, Height};
}

int TztQtFace::measure(unsigned char byte) const {
    const QChar ch = chars_[byte];
    const quint32 glyph = Glyphs[byte];
    // The face's own advance is the one QFontMetrics gives; a character the face lacks is
    // measured as QFontMetrics does, in the font that stands in for it.
    const QList<QPointF> own = glyph != 0 && ch.category() != QChar::Mark_NonSpacing
                                   ? Raw.advancesForGlyphIndexes(QList<quint32>{glyph})
                                   : QList<QPointF>();
    const int advance = own.size() == 1 ? qRound(own.front().x()) : QFontMetrics(Font).horizontalAdvance(ch);
    advances_[byte] = advance;
    return advance;
}

std::unique_ptr<TztQtFace> TztQtFace::make(const TFont& font, TFontStyles style) {
    auto face = std::make_unique<TztQtFace>();
    face->Font = ToQFont(font, style);
    face->Raw = QRawFont::fromFont(face->Font);
    const QFontMetrics metrics(face->Font);
    face->Ascent = metrics.ascent();
    face->Height = metrics.height();
    const QChar blank(u' ');

    // All 256 bytes in one string, looked up in one call: a byte at a time the lookups cost
    // milliseconds per face, paid before the window is first painted.
    QString& chars = face->chars_;
    chars = QString(256, blank);
    std::array<bool, 256> control{};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::u16string wide = utf8::CodePageToWide(std::string_view(&byte, 1));
        const QChar ch(wide.empty() ? u' ' : wide[0]);
        // Control characters take one cell like any other, drawn as a blank.
        control[static_cast<std::size_t>(b)] = ch.unicode() < 32 || ch.unicode() == 127;
        if (!control[static_cast<std::size_t>(b)]) chars[b] = ch;
    }
    const QList<quint32> glyphs = face->Raw.glyphIndexesForString(chars);
    const bool whole = glyphs.size() == 256;
    for (int b = 0; b < 256; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const QChar ch = chars[b];
        if (whole) {
            face->Glyphs[i] = glyphs[b];
        } else {
            const QList<quint32> glyph = face->Raw.glyphIndexesForString(QString(ch));
            face->Glyphs[i] = glyph.isEmpty() ? 0 : glyph.front();
        }
        face->Blank[i] = control[i] || ch == blank || ch == QChar(0xA0);
    }
    face->advances_.fill(-1);
    return face;
}

const TztQtFace& Face(const TFont& font, TFontStyles style) {
    using Key = std::tuple<std::string, int, int>;
    static std::map<Key, std::unique_ptr<TztQtFace>> faces;
    Key key{font.Name, font.Height, style};
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(std::move(key), TztQtFace::make(font, style)).first;
    return *it->second;
}

}  // namespace zt::qt
