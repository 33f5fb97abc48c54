// What a screen reader calls the parts of the main window that show no caption of their own.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

inline constexpr std::string_view kToolBarSpokenName = "Панель инструментов";
// The line under the editor with the modified mark and the caret position.
inline constexpr std::string_view kStatusLineSpokenName = "Строка состояния";
// The modified mark "*", read as a word.
inline constexpr std::string_view kModifiedMarkSpokenName = "Изменён";
// The browser pane's navy bar with the page's title, and its status bar.
inline constexpr std::string_view kTitleBarSpokenName = "Заголовок страницы";
inline constexpr std::string_view kBrowserStatusSpokenName = "Строка состояния браузера";
inline constexpr std::string_view kEditorSpokenName = "Текст документа";

// The editor as a screen reader names it: "Текст документа: " and the document's name as its tab
// shows it ("Текст документа: index.html"); the bare words without a document.
[[nodiscard]] std::string EditorSpokenName(std::string_view documentName);

}  // namespace tovu
