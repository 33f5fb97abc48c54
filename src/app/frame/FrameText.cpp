// The main window's own strings: its caption, the caret position line, the modified mark, the
// recent-files items and the warning about replaced characters.
#include "FrameText.h"

namespace tovu {

std::string CaptionText(std::string_view pageFileName, bool isUtf8, bool isUtf16) {
    std::string caption;
    if (pageFileName.empty()) {
        caption = kProgramCaption;
    } else {
        caption = "Web-страница: ";
        caption += pageFileName;
    }
    // A UTF-16 document is held as UTF-8, and written in UTF-16.
    if (isUtf16)
        caption += " (UTF-16)";
    else if (isUtf8)
        caption += " (UTF-8)";
    return caption;
}

std::string CaretPositionText(int caretLine, int caretCol, std::size_t badBytes) {
    // Widened first: a caret on the last representable line still gets its right number.
    std::string text = "Строка: " + std::to_string(static_cast<long long>(caretLine) + 1) +
                       "    Позиция: " + std::to_string(static_cast<long long>(caretCol) + 1);
    if (badBytes > 0) text += "    Байтов не в UTF-8: " + std::to_string(badBytes);
    return text;
}

std::string HistoryItemText(std::string_view caption) {
    std::string text;
    text.reserve(caption.size() + 4);
    // The access key's "&" and its digit.
    const std::size_t keep = caption.size() >= 2 && caption.front() == '&' ? 2 : 0;
    text.append(caption.substr(0, keep));
    for (const char c : caption.substr(keep)) {
        text += c;
        if (c == '&') text += '&';
    }
    return text;
}

}  // namespace tovu
