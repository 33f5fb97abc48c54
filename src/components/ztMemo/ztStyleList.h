// Character styles: the colours and font style each attribute byte of a line selects.
#pragma once

#include <memory>
#include <vector>

#include "ztTypes.h"

namespace zt {

struct TCharStyle {
    TColor TextColor = clBlack;
    TColor BkColor = clWhite;
    TFontStyles Style = 0;
};

// Index 0 is plain text. Entries are only appended while the editor lives, so an index once
// handed out stays valid.
class TStyleList {
public:
    int Add(TColor textColor, TColor bkColor, TFontStyles style);
    void Put(int index, TColor textColor, TColor bkColor, TFontStyles style);
    [[nodiscard]] TColor GetTextColor(int index) const;
    void SetTextColor(int index, TColor color);
    [[nodiscard]] TColor GetBkColor(int index) const;
    void SetBkColor(int index, TColor color);
    [[nodiscard]] TFontStyles GetFontStyle(int index) const;
    void SetFontStyle(int index, TFontStyles style);
    [[nodiscard]] const TCharStyle& Get(int index) const;
    void Delete(int index);
    void Clear() noexcept { items_.clear(); }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(items_.size()); }
    // Raises "Incorrect list item index " + index when index is outside the list.
    void CheckIndex(int index) const;

private:
    std::vector<TCharStyle> items_;
};

}  // namespace zt
