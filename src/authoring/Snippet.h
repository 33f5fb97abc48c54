// The text an authoring command hands to the editor's InsertSnippet, and its two marks.
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// A carriage return with no line feed after it: InsertSnippet breaks the line there and starts the
// new line with the caret line's indentation. A CR LF pair (as in a selection) breaks the line
// without indentation.
inline constexpr std::string_view kBreak = "\r";
// Where the caret ends; without it the caret ends after the inserted text.
inline constexpr std::string_view kCaretMark = "\a";

// What the command does once the snippet is in: the dialog that fills the empty value the caret
// stands in.
enum class TFollowUp { None, Colour, PicturePath };

struct TSnippet {
    // UTF-8 captions' parts and the selection (also UTF-8) with the two marks.
    std::string Text;
    TFollowUp FollowUp = TFollowUp::None;

    friend bool operator==(const TSnippet&, const TSnippet&) = default;
};

}  // namespace authoring
