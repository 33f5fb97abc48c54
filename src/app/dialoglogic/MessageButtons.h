// The buttons of a message box as a set of bits, and the default button a caller may choose.
#pragma once

#include <optional>
#include <vector>

namespace tovu {

// The box's buttons; they stand on the box in this order.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};

// Buttons, and optionally one default bit, or-ed together.
using TMsgDlgButtons = unsigned;

// Bits 11 to 14 of a button set name the default button: the first, second, third or fourth of
// the box.
inline constexpr TMsgDlgButtons mbDefault1 = 1u << 11;
inline constexpr TMsgDlgButtons mbDefault2 = 1u << 12;
inline constexpr TMsgDlgButtons mbDefault3 = 1u << 13;
inline constexpr TMsgDlgButtons mbDefault4 = 1u << 14;

inline constexpr TMsgDlgButtons kAllButtons = (1u << 11) - 1;
inline constexpr TMsgDlgButtons kDefaultBits = mbDefault1 | mbDefault2 | mbDefault3 | mbDefault4;

// The number (1 to 4) of the button the set names as the default; with several bits the highest
// wins; nullopt for none.
[[nodiscard]] std::optional<int> DefaultButtonNumber(TMsgDlgButtons set) noexcept;

// The buttons the box shows, in their order on it: OK alone for a set without buttons.
[[nodiscard]] std::vector<TMsgDlgBtn> BoxButtons(TMsgDlgButtons set);

// The buttons in tab order with the default first; the others keep their order after it. The
// default is the numbered button, else (no number, or a number past the last button) the first.
struct TButtonArrangement {
    std::vector<TMsgDlgBtn> TabOrder;
    [[nodiscard]] TMsgDlgBtn Default() const { return TabOrder.front(); }
};
[[nodiscard]] TButtonArrangement ArrangeButtons(TMsgDlgButtons set);

}  // namespace tovu
