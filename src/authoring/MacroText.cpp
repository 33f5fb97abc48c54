// A hot-key macro's text turned into the snippet it inserts.
#include "MacroText.h"

#include <vector>

namespace authoring {

namespace {

constexpr char kCaretMark = '\a';

// The snippet as pieces: those of the macro text, searched for markers, and those that replaced a
// marker, never searched again, so a selected "C:\site" stays as it is.
class TMacroPieces {
public:
    explicit TMacroPieces(std::string text) { pieces_.push_back({std::move(text), true}); }

    // Replaces the first marker found in the macro text's pieces; false when there is none.
    bool ReplaceFirst(std::string_view marker, std::string_view by) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            if (!pieces_[i].Searched) continue;
            const std::size_t at = pieces_[i].Text.find(marker);
            if (at == std::string::npos) continue;
            std::string after = pieces_[i].Text.substr(at + marker.size());
            pieces_[i].Text.resize(at);
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           {{std::string(by), false}, {std::move(after), true}});
            return true;
        }
        return false;
    }

    [[nodiscard]] std::string Joined() const {
        std::string out;
        for (const TPiece& piece : pieces_) out += piece.Text;
        return out;
    }

private:
    struct TPiece {
        std::string Text;
        bool Searched;
    };
    std::vector<TPiece> pieces_;
};

[[nodiscard]] std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string ExpandMacro(std::string_view text, std::string_view sel) {
    TMacroPieces pieces(WithLineBreaks(text));
    bool caretAtEnd = false;
    for (const std::string_view pair : {std::string_view("\\c\\s"), std::string_view("\\s\\c")}) {
        if (sel.empty() ? pieces.ReplaceFirst(pair, std::string_view(&kCaretMark, 1))
                        : pieces.ReplaceFirst(pair, sel)) {
            caretAtEnd = !sel.empty();
            break;
        }
    }
    pieces.ReplaceFirst("\\s", sel);
    pieces.ReplaceFirst("\\c", std::string_view(&kCaretMark, 1));
    std::string snippet = pieces.Joined();
    if (caretAtEnd) snippet += kCaretMark;
    return snippet;
}

}  // namespace authoring
