// The message box's buttons: which the set names as the default, and the tab order it gives.
#include "MessageButtons.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// Numbers count from 1, and the highest of the four default bits decides: mbDefault1 with
// mbDefault2 gives 2. The button bits play no part, so kDefaultBits alone gives 4. No default bit
// gives no number rather than 0.
TEST(MessageButtons, DefaultNumberFromBitsElevenToFourteen) {
    const struct {
        TMsgDlgButtons Set;
        std::optional<int> Number;
    } cases[] = {
        {mbYes | mbNo, std::nullopt},
        {mbYes | mbNo | mbDefault1, 1},
        {mbYes | mbNo | mbDefault2, 2},
        {mbYes | mbNo | mbCancel | mbDefault3, 3},
        {mbAbort | mbRetry | mbIgnore | mbHelp | mbDefault4, 4},
        // Several bits: the highest wins.
        {mbYes | mbNo | mbDefault1 | mbDefault2, 2},
        {mbYes | mbDefault1 | mbDefault4, 4},
        {kDefaultBits, 4},
        // Bit 15 and above name nothing.
        {mbYes | (1u << 15), std::nullopt},
        {0, std::nullopt},
    };
    // The set is printed in hex so that the bits of a failing case can be read off.
    for (const auto& c : cases) EXPECT_EQ(DefaultButtonNumber(c.Set), c.Number) << std::hex << c.Set;
}

// A set has no order of its own, so the box's fixed one applies: Cancel, Yes and No come out as
// Yes, No, Cancel.
TEST(MessageButtons, TheBoxShowsItsButtonsInTheirOrderAndOkForNone) {
    EXPECT_EQ(BoxButtons(mbCancel | mbYes | mbNo), (std::vector<TMsgDlgBtn>{mbYes, mbNo, mbCancel}));
    EXPECT_EQ(BoxButtons(mbHelp | mbAll | mbAbort), (std::vector<TMsgDlgBtn>{mbAbort, mbAll, mbHelp}));
    EXPECT_EQ(BoxButtons(0), (std::vector<TMsgDlgBtn>{mbOK}));
    // A default bit is not a button; a set with nothing else counts as empty and gets OK.
    EXPECT_EQ(BoxButtons(mbDefault2), (std::vector<TMsgDlgBtn>{mbOK}));
    EXPECT_EQ(BoxButtons(kAllButtons).size(), 11u);
}

// The default number counts the buttons in the box's order, and that button moves to the front.
// Yes, No, OK, Cancel with mbDefault4 gives Cancel, Yes, No, OK. A number past the last button,
// such as 4 with two buttons, leaves the order as it was.
TEST(MessageButtons, TheChosenButtonComesFirstTheOthersKeepTheirOrder) {
    const struct {
        const char* What;
        TMsgDlgButtons Set;
        std::vector<TMsgDlgBtn> TabOrder;
    } cases[] = {
        {"no choice: the first", mbYes | mbNo, {mbYes, mbNo}},
        {"the delete question: No", mbYes | mbNo | mbDefault2, {mbNo, mbYes}},
        {"the first chosen", mbYes | mbNo | mbCancel | mbDefault1, {mbYes, mbNo, mbCancel}},
        {"the third of three", mbYes | mbNo | mbCancel | mbDefault3, {mbCancel, mbYes, mbNo}},
        {"the second of four",
         mbAbort | mbRetry | mbIgnore | mbHelp | mbDefault2,
         {mbRetry, mbAbort, mbIgnore, mbHelp}},
        {"the fourth of four", mbYes | mbNo | mbOK | mbCancel | mbDefault4, {mbCancel, mbYes, mbNo, mbOK}},
        {"past the last button: no choice", mbYes | mbNo | mbDefault4, {mbYes, mbNo}},
        {"only a default bit: OK", mbDefault1, {mbOK}},
    };
    for (const auto& c : cases) {
        const TButtonArrangement arrangement = ArrangeButtons(c.Set);
        EXPECT_EQ(arrangement.TabOrder, c.TabOrder) << c.What;
        // The default button and the first in the tab order must be the same one.
        EXPECT_EQ(arrangement.Default(), c.TabOrder.front()) << c.What;
    }
}

}  // namespace
}  // namespace tovu
