// The main window's own strings: its caption, the caret position line, the modified mark, the
// recent-files items and the warning about replaced characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovu {

inline constexpr std::string_view kProgramCaption = "Редактор HTML-файлов";
inline constexpr std::string_view kModifiedMark = "*";

// "Web-страница: " and the path for a document with a file, the program's name for an untitled
// one; " (UTF-8)" follows when the document is stored as UTF-8, " (UTF-16)" when as UTF-16. UTF-8
// in and out.
[[nodiscard]] std::string CaptionText(std::string_view pageFileName, bool isUtf8, bool isUtf16 = false);

// "Строка: 1    Позиция: 1" for the caret at column 0 of line 0: both numbers 1-based.
// badBytes above 0 adds how many bytes of a UTF-8 document's file were no UTF-8 when it was read
// ("    Байтов не в UTF-8: 3"): they are kept as they are and shown as a replacement mark.
[[nodiscard]] std::string CaretPositionText(int caretLine, int caretCol, std::size_t badBytes = 0);

// A recent-files caption ("&2 /site/a&b.html") as its menu item shows it: the "&" in front stays
// the digit's access key, every "&" of the path is doubled so that it shows as written.
[[nodiscard]] std::string HistoryItemText(std::string_view caption);

}  // namespace tovu
