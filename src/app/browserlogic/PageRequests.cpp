// What a page in the browser pane may reach, and what the page scheme serves of a file.
#include "PageRequests.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tovu::browser {

namespace {

// Both ends are passed to std::equal, so words of different length differ: "woff" does not match
// "woff2", and an empty word matches nothing in the lists below.
[[nodiscard]] bool SameLetters(std::string_view a, std::string_view b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 0x7F may be; hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

template <std::size_t N>
[[nodiscard]] bool OneOf(std::string_view word, const std::array<std::string_view, N>& words) noexcept {
    return std::any_of(words.begin(), words.end(), [word](std::string_view w) { return SameLetters(word, w); });
}

// The file name's extension without its dot; empty when it has none.
[[nodiscard]] std::string_view Extension(std::string_view path) noexcept {
    // The folders are cut off first, so that a dot in one is not taken for the name's:
    // "v1.2/readme" has no extension.
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// Schemes are compared without their colon, so "file" is Local while "file:" would come out as
// Outside.
constexpr std::array<std::string_view, 2> kLocalSchemes = {"tovu", "file"};
constexpr std::array<std::string_view, 3> kInlineSchemes = {"data", "blob", "about"};
constexpr std::array<std::string_view, 5> kFonts = {"ttf", "otf", "woff", "woff2", "eot"};
constexpr std::array<std::string_view, 2> kScripts = {"js", "mjs"};

}  // namespace

TAddressKind AddressKind(std::string_view scheme) noexcept {
    if (OneOf(scheme, kLocalSchemes)) return TAddressKind::Local;
    if (OneOf(scheme, kInlineSchemes)) return TAddressKind::Inline;
    // An unknown or empty scheme ends here too.
    return TAddressKind::Outside;
}

bool MayRequest(TRequestKind kind, TAddressKind target) noexcept {
    return kind != TRequestKind::Read || target != TAddressKind::Local;
}

TServe ServeFile(std::string_view path, bool folder, bool crossOriginMode) noexcept {
    // Tested before the extension, so a folder named "lib.js" is refused in either mode.
    if (folder) return TServe::Refused;
    if (!crossOriginMode) return TServe::File;
    const std::string_view extension = Extension(path);
    // "a/Font.WOFF2" is served whatever its case; a name without an extension gives an empty word
    // and is refused.
    return OneOf(extension, kFonts) || OneOf(extension, kScripts) ? TServe::File : TServe::Refused;
}

}  // namespace tovu::browser
