// The buttons of a message box and the default button a caller may choose.
#include "MessageButtons.h"

#include <algorithm>
#include <bit>

namespace tovu {

std::optional<int> DefaultButtonNumber(TMsgDlgButtons set) noexcept {
    // The shift brings mbDefault1 to bit 0, so the bit width is the button's number: mbDefault2
    // with mbDefault4 gives binary 1010, hence 4.
    const unsigned bits = (set & kDefaultBits) >> 11;
    if (bits == 0) return std::nullopt;
    return std::bit_width(bits);
}

std::vector<TMsgDlgBtn> BoxButtons(TMsgDlgButtons set) {
    std::vector<TMsgDlgBtn> buttons;
    // Ends at the first bit outside kAllButtons, so the button bits must run without a gap from
    // bit 0.
    for (unsigned bit = 1; bit & kAllButtons; bit <<= 1) {
        if (set & bit) buttons.push_back(static_cast<TMsgDlgBtn>(bit));
    }
    // TButtonArrangement::Default() takes front(), which needs at least one button.
    if (buttons.empty()) buttons.push_back(mbOK);
    return buttons;
}

TButtonArrangement ArrangeButtons(TMsgDlgButtons set) {
    TButtonArrangement arrangement{BoxButtons(set)};
    std::vector<TMsgDlgBtn>& order = arrangement.TabOrder;
    const std::optional<int> number = DefaultButtonNumber(set);
    // Rotating moves the numbered button to the front and those before it back one place: Yes, No,
    // Cancel with mbDefault3 becomes Cancel, Yes, No.
    if (number && static_cast<std::size_t>(*number) <= order.size())
        std::rotate(order.begin(), order.begin() + (*number - 1), order.begin() + *number);
    return arrangement;
}

}  // namespace tovu
