// A hot-key macro's text turned into the snippet it inserts.
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// The snippet for InsertSnippet from a macro text and the selected text: "\n" becomes CR LF, the
// first "\c\s" (failing that, the first "\s\c") becomes the selection with the caret mark after
// the whole snippet, or the caret mark alone when nothing is selected; then the first remaining
// "\s" becomes the selection and the first remaining "\c" the caret mark. Markers are looked for
// in the macro text only, never in the selection that replaced one; further markers stay as typed.
[[nodiscard]] std::string ExpandMacro(std::string_view text, std::string_view sel);

}  // namespace authoring
