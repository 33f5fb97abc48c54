// The main window's own strings: its caption, the caret position line and the modified mark.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

inline constexpr std::string_view kProgramCaption = "Редактор HTML-файлов";
inline constexpr std::string_view kModifiedMark = "*";

// "Web-страница: " and the path for a document with a file, the program's name for an untitled
// one; " (UTF-8)" follows when the document is stored as UTF-8. UTF-8 in and out.
[[nodiscard]] std::string CaptionText(std::string_view pageFileName, bool isUtf8);

// "Строка: 1    Позиция: 1" for the caret at column 0 of line 0: both numbers 1-based.
[[nodiscard]] std::string CaretPositionText(int caretLine, int caretCol);

} // namespace tovu
