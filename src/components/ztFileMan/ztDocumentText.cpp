// Editor text as one string.
#include "ztDocumentText.h"

namespace zt {

// Takes text apart into lines and puts it together again, with CR LF as the break on the editor's
// side. LineBreakOf and EndsWithLineBreak note how a file's breaks looked, and WithLineBreaks
// needs both answers to restore them on writing.
std::vector<std::string> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(start, end - start));
        // Steps over the break: "a\r\n\nb" gives "a", "" and "b", by 2 and then by 1. With no
        // break left, start passes n and the loop ends.
        start = end + (end + 1 < n && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& l : lines) total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const std::string& l : lines) out.append(l).append("\r\n");
    return out;
}

TLineBreak LineBreakOf(std::string_view bytes) noexcept {
    // One CR anywhere rules out Lf, so mixed breaks count as CrLf.
    return bytes.find('\n') != std::string_view::npos && bytes.find('\r') == std::string_view::npos ? TLineBreak::Lf
                                                                                                    : TLineBreak::CrLf;
}

bool EndsWithLineBreak(std::string_view text) noexcept {
    return !text.empty() && (text.back() == '\r' || text.back() == '\n');
}

std::string WithLineBreaks(std::string_view crlfText, TLineBreak style, bool finalBreak) {
    // Drops one break only: "a\r\n\r\n" keeps its blank last line as "a\r\n".
    if (!finalBreak && crlfText.ends_with("\r\n")) crlfText.remove_suffix(2);
    if (style == TLineBreak::CrLf) return std::string(crlfText);
    std::string out;
    out.reserve(crlfText.size());
    for (std::size_t i = 0; i < crlfText.size(); ++i) {
        // Skips just the CR of a pair; a lone CR is copied.
        if (crlfText[i] == '\r' && i + 1 < crlfText.size() && crlfText[i + 1] == '\n') continue;
        out += crlfText[i];
    }
    return out;
}

}  // namespace zt
