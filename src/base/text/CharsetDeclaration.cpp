// The encoding a page declares in its <meta> tag.
#include "CharsetDeclaration.h"

#include <algorithm>
#include <array>

namespace utf8 {

namespace {

constexpr std::array<std::string_view, 3> kUtf8Labels = {"utf-8", "utf8", "unicode-1-1-utf-8"};
constexpr std::array<std::string_view, 3> kCp1251Labels = {"windows-1251", "cp1251", "x-cp1251"};

bool isOneOf(std::string_view label, const std::array<std::string_view, 3>& labels) noexcept {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// ASCII letters only: the bytes beyond it may be a page's text in any encoding.
std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::string DeclaredCharset(std::string_view page) {
    const std::string head = asciiLower(page.substr(0, kCharsetScanBytes));
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 1)) {
        // A tag inside a comment declares nothing, to the browser either ("<!-- <meta ...> -->").
        if (const std::size_t open = head.rfind("<!--", meta);
            open != std::string::npos && head.find("-->", open + 4) >= meta) {
            const std::size_t close = head.find("-->", open + 4);
            if (close == std::string::npos) break;
            meta = close;
            continue;
        }
        const std::string_view tag = std::string_view(head).substr(meta, head.find('>', meta) - meta);
        // The word may come first in another attribute's name or value ("charset-info").
        for (std::size_t charset = tag.find("charset"); charset != std::string_view::npos;
             charset = tag.find("charset", charset + 1)) {
            std::size_t at = charset + 7;
            while (at < tag.size() && isBlank(tag[at])) ++at;
            if (at >= tag.size() || tag[at] != '=') continue;
            ++at;
            while (at < tag.size() && (isBlank(tag[at]) || tag[at] == '"' || tag[at] == '\'')) ++at;
            std::size_t end = at;
            while (end < tag.size() && !isBlank(tag[end]) && tag[end] != '"' && tag[end] != '\'' && tag[end] != ';' &&
                   tag[end] != '/')
                ++end;
            return std::string(tag.substr(at, end - at));
        }
    }
    return {};
}

bool IsUtf8Label(std::string_view label) noexcept { return isOneOf(label, kUtf8Labels); }

bool IsCp1251Label(std::string_view label) noexcept { return isOneOf(label, kCp1251Labels); }

bool DeclaresUtf8(std::string_view page) { return IsUtf8Label(DeclaredCharset(page)); }

}  // namespace utf8
