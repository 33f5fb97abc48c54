// The main window's own strings: its caption, the caret position line and the modified mark.
#include "FrameText.h"

namespace tovu {

std::string CaptionText(std::string_view pageFileName, bool isUtf8)
{
    std::string caption;
    if (pageFileName.empty()) {
        caption = kProgramCaption;
    } else {
        caption = "Web-страница: ";
        caption += pageFileName;
    }
    if (isUtf8)
        caption += " (UTF-8)";
    return caption;
}

std::string CaretPositionText(int caretLine, int caretCol)
{
    // Widened first: a caret on the last representable line still gets its right number.
    return "Строка: " + std::to_string(static_cast<long long>(caretLine) + 1) + "    Позиция: " +
           std::to_string(static_cast<long long>(caretCol) + 1);
}

} // namespace tovu
