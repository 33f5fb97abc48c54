// The preview command's steps in their order, and what the browser pane shows of a page.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovu {

// What the preview asks of the window, step by step.
struct TPreviewSteps {
    // Saves the current document, an untitled one through the save dialogs; whether it was
    // saved does not matter.
    std::function<void()> SaveFile;
    // Swaps the pane in one-pane mode; true when the browser pane is in view afterwards.
    std::function<bool()> TogglePane;
    // The current document's file, empty while it is untitled; asked after the save, which may
    // have given it one.
    std::function<std::string()> PageFileName;
    // Writes the untitled document's copy for the browser and answers its path.
    std::function<std::string()> WriteTempCopy;
    // The page that the document's preprocessor rule leaves beside it, if any.
    std::function<std::optional<std::string>(const std::string& path)> RunPreprocessor;
    std::function<void(const std::string& file)> Navigate;
    // The keyboard goes back to where the user works.
    std::function<void()> Focus;
};

// The preview: save, bring the browser pane into view, then show the document's file, the page
// its preprocessor made, or for an untitled document its copy (never preprocessed). Answers the
// file the browser was told to show; none when the editor pane is now shown alone.
std::optional<std::string> Preview(const TPreviewSteps& steps);

// The status bar's text for the browser's status text: one blank in front, at most 255
// characters in all. UTF-8 in and out.
[[nodiscard]] std::string BrowserStatusText(std::string_view text);

// The question asked before an address the user clicked in the page goes to the system's program
// for it (a browser, a mail program), with the address on a line of its own.
[[nodiscard]] std::string OpenOutsideQuestion(std::string_view address);

// Whether a document of this name is a page, shown as HTML: ".htm", ".html", ".xhtml" and page
// templates ".htt", in any letter case.
[[nodiscard]] bool IsPageName(std::string_view name) noexcept;

// What the status bar says while the live preview waits for a save: a page made by a preprocessor
// needs the file.
inline constexpr std::string_view kLiveWaitsForSaveText =
    "Страницу делает препроцессор: просмотр обновится при сохранении и по F9";
// What it says of a page that stopped answering.
inline constexpr std::string_view kStuckPageText =
    "Страница не отвечает: ее сценарий не кончается или она не загрузилась за 3 секунды. "
    "Исправьте ее и покажите снова (F9)";

// The encoding the web view assumes for a page that declares none.
[[nodiscard]] std::string_view PageEncodingName(bool utf8) noexcept;

// Whether a page's bytes are UTF-8: well-formed with characters beyond ASCII. A page of plain
// ASCII reads the same either way and follows the document.
[[nodiscard]] bool PageIsUtf8(std::string_view bytes, bool documentUtf8) noexcept;

// What the status bar says of a page whose <meta> declares UTF-8 while the document is written in
// Windows-1251, or the other way round: the browser follows the declaration, and its letters
// beyond ASCII come out wrong. Empty when the two agree or the page declares no encoding of these.
[[nodiscard]] std::string CharsetMismatchText(std::string_view page, bool documentUtf8);

}  // namespace tovu
