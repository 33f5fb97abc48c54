// The preview command's steps in their order, and what the browser pane shows of a page.
#include "Preview.h"

#include "CharsetDeclaration.h"
#include "SplitEntries.h"
#include "utf8.h"

#include <cctype>

namespace tovu {

// Runs the preview through the callbacks in steps, and holds the small rules on page names,
// encodings and status texts. The save has already happened when a false TogglePane ends the run;
// nothing is copied, preprocessed or navigated to then. A page without preprocessor output is
// shown itself.
std::optional<std::string> Preview(const TPreviewSteps& steps) {
    steps.SaveFile();
    if (!steps.TogglePane()) return std::nullopt;
    const std::string page = steps.PageFileName();
    std::string shown = page.empty() ? steps.WriteTempCopy() : page;
    if (!page.empty()) {
        if (std::optional<std::string> output = steps.RunPreprocessor(page)) shown = std::move(*output);
    }
    steps.Navigate(shown);
    steps.Focus();
    return shown;
}

std::string BrowserStatusText(std::string_view text) {
    constexpr std::size_t kMaxStatus = 255;
    // The blank is added before the cut, so it counts towards the limit.
    return settings::Utf8Prefix(" " + std::string(text), kMaxStatus);
}

std::string OpenOutsideQuestion(std::string_view address) {
    return "Открыть адрес в браузере?\n" + std::string(address);
}

bool IsPageName(std::string_view name) noexcept {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder: in "/site.html/readme" the dot at 5
    // precedes the slash at 10, so there is no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return false;
    std::string extension(name.substr(dot + 1));
    // Through unsigned char, as std::tolower is undefined for the negative values that bytes
    // beyond ASCII may have.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "htm" || extension == "html" || extension == "xhtml" || extension == "htt";
}

std::string_view PageEncodingName(bool utf8) noexcept { return utf8 ? "UTF-8" : "windows-1251"; }

bool PageIsUtf8(std::string_view bytes, bool documentUtf8) noexcept {
    switch (utf8::ClassifyUtf8(bytes)) {
        case utf8::kPlainAscii: return documentUtf8;
        case utf8::kWellFormedUtf8: return true;
        case utf8::kNotUtf8: return false;
    }
    return false;
}

std::string CharsetMismatchText(std::string_view page, bool documentUtf8) {
    const std::string declared = utf8::DeclaredCharset(page);
    // Only the opposite encoding's label gives a warning; a label of neither encoding gives an
    // empty text.
    if (!(documentUtf8 ? utf8::IsCp1251Label(declared) : utf8::IsUtf8Label(declared))) return {};
    return "Страница записана в " + std::string(documentUtf8 ? "UTF-8" : "Windows-1251") +
           ", а её тег <meta> называет кодировку «" + declared + "»: браузер покажет русские буквы неверно";
}

}  // namespace tovu
