// What a page in the browser pane may reach: the kinds of address, the requests that go through,
// and what the page scheme serves of a file.
#pragma once

#include <string_view>

namespace tovu::browser {

// Where an address leads.
enum class TAddressKind {
    Local,    // a file on the disk: the page scheme, "file:"
    Inline,   // what the page carries or makes itself: "data:", "blob:", "about:"
    Outside,  // the web, mail and every other program's business
};

// By the address's scheme, in any letter case.
[[nodiscard]] TAddressKind AddressKind(std::string_view scheme) noexcept;

// The requests a page makes, as far as they matter here.
enum class TRequestKind {
    Shown,  // a page or frame, a picture, a style sheet, a script, a font: shown, not read back
    Read,   // a script's XMLHttpRequest or fetch, whose answer the script gets
};

// A script reads no local file, whatever scheme it names it by; the rest goes through (a page
// opened from disk may talk to the web, as it may in a browser).
[[nodiscard]] bool MayRequest(TRequestKind kind, TAddressKind target) noexcept;

// What the page scheme answers for a file.
enum class TServe {
    File,     // its bytes
    Refused,  // nothing: the request is denied
};

// A folder is never listed. A request made in the engine's cross-origin mode (a font, a module
// script, anything with a crossorigin attribute) lets the page's script at what it gets, so the
// scheme answers it only for fonts and scripts, which a page needs that way and whose bytes no
// script gets back.
[[nodiscard]] TServe ServeFile(std::string_view path, bool folder, bool crossOriginMode) noexcept;

}  // namespace tovu::browser
