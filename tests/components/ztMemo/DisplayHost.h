// A host for the display tests: the test host with fixed cell metrics (8 by 15, so LineHeight 16
// for the default font), a proportional "Arial", and a record of pixel moves and the caret.
#pragma once

#include <vector>

#include "TestHost.h"

namespace zt::test {

class DisplayHost : public TestHost {
public:
    bool canMeasure = true;

    struct Move {
        TRect r;
        int dx = 0, dy = 0;
    };
    std::vector<Move> moves;
    int caretCreated = 0;
    int caretWidth = 0, caretHeight = 0;
    bool caretExists = false;

    void ClearRecords() {
        invalidated.clear();
        invalidatedAll = 0;
        moves.clear();
    }
    // Sum of the areas invalidated (overlaps counted twice).
    [[nodiscard]] long long InvalidatedArea() const {
        long long a = 0;
        for (const TRect& r : invalidated) a += static_cast<long long>(r.Width()) * r.Height();
        return a;
    }
    [[nodiscard]] bool WasInvalidated(const TRect& r) const {
        for (const TRect& i : invalidated)
            if (i == r) return true;
        return false;
    }

    void ScrollRect(const TRect& r, int dx, int dy) override { moves.push_back({r, dx, dy}); }
    [[nodiscard]] std::optional<TSize> TextExtent(const TFont& font, std::string_view text) const override {
        if (!canMeasure) return std::nullopt;
        const int px = font.Height < 0 ? -font.Height : font.Height;
        if (font.Name == "Arial") {
            int w = 0;
            for (char c : text) w += c == 'i' ? 3 : 11;
            return TSize{w, px + 2};
        }
        return TSize{static_cast<int>(text.size()) * (px * 8 / 13), px + 2};
    }
    void CreateCaret(int w, int h) override {
        ++caretCreated;
        caretExists = true;
        caretWidth = w;
        caretHeight = h;
    }
    void DestroyCaret() override {
        caretExists = false;
        caretShown = false;
    }
};

}  // namespace zt::test
