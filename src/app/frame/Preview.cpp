// The preview command's steps in their order, and what the browser pane shows of a page.
#include "Preview.h"

#include "SplitEntries.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tovu {

std::optional<std::string> Preview(const TPreviewSteps& steps)
{
    steps.SaveFile();
    if (!steps.TogglePane())
        return std::nullopt;
    const std::string page = steps.PageFileName();
    std::string shown = page.empty() ? steps.WriteTempCopy() : page;
    if (!page.empty()) {
        if (std::optional<std::string> output = steps.RunPreprocessor(page))
            shown = std::move(*output);
    }
    steps.Navigate(shown);
    steps.Focus();
    return shown;
}

std::string BrowserStatusText(std::string_view text)
{
    constexpr std::size_t kMaxStatus = 255;
    return settings::Utf8Prefix(" " + std::string(text), kMaxStatus);
}

std::string_view PageEncodingName(bool utf8) noexcept
{
    return utf8 ? "UTF-8" : "windows-1251";
}

bool PageIsUtf8(std::string_view bytes, bool documentUtf8) noexcept
{
    switch (utf8::ClassifyUtf8(bytes)) {
    case utf8::kPlainAscii: return documentUtf8;
    case utf8::kWellFormedUtf8: return true;
    case utf8::kNotUtf8: return false;
    }
    return false;
}

namespace {

[[nodiscard]] std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

[[nodiscard]] bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The names the browser knows each of the editor's two encodings by.
constexpr std::array<std::string_view, 3> kUtf8Labels = {"utf-8", "utf8", "unicode-1-1-utf-8"};
constexpr std::array<std::string_view, 3> kCp1251Labels = {"windows-1251", "cp1251", "x-cp1251"};

[[nodiscard]] bool IsOneOf(std::string_view label, const std::array<std::string_view, 3>& labels)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

} // namespace

std::string DeclaredCharset(std::string_view page)
{
    const std::string head = AsciiLower(page.substr(0, kCharsetScanBytes));
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 1)) {
        const std::string_view tag = std::string_view(head).substr(meta, head.find('>', meta) - meta);
        const std::size_t charset = tag.find("charset");
        if (charset == std::string_view::npos)
            continue;
        std::size_t at = charset + 7;
        while (at < tag.size() && IsBlank(tag[at]))
            ++at;
        if (at >= tag.size() || tag[at] != '=')
            continue;
        ++at;
        while (at < tag.size() && (IsBlank(tag[at]) || tag[at] == '"' || tag[at] == '\''))
            ++at;
        std::size_t end = at;
        while (end < tag.size() && !IsBlank(tag[end]) && tag[end] != '"' && tag[end] != '\'' && tag[end] != ';' &&
               tag[end] != '/')
            ++end;
        return std::string(tag.substr(at, end - at));
    }
    return {};
}

std::string CharsetMismatchText(std::string_view page, bool documentUtf8)
{
    const std::string declared = DeclaredCharset(page);
    if (!IsOneOf(declared, documentUtf8 ? kCp1251Labels : kUtf8Labels))
        return {};
    return "Страница записана в " + std::string(documentUtf8 ? "UTF-8" : "Windows-1251") +
           ", а её тег <meta> называет кодировку «" + declared + "»: браузер покажет русские буквы неверно";
}

} // namespace tovu
