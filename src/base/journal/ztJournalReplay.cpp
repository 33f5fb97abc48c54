// The text a journal's edits give.
#include "ztJournalReplay.h"

#include <algorithm>

namespace zt {

namespace {

// The lines of text, cut at CR LF pairs only: a lone CR or LF is a character of its line, as the
// document keeps one that was inserted.
std::vector<std::string> cutIntoLines(std::string_view text, bool finalBreakEndsText) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", start)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + 2;
    }
    // A break at the very end gives no further line, as the lines of a document's text end;
    // inserted text ends where its last line ends.
    if (start < text.size() || !finalBreakEndsText) lines.emplace_back(text.substr(start));
    return lines;
}

bool replaceLines(std::vector<std::string>& lines, const TJournalEdit& e) {
    if (e.Line > lines.size() || e.Removed > lines.size() - e.Line) return false;
    std::vector<std::string> fresh = cutIntoLines(e.Text, true);
    const auto at = lines.begin() + e.Line;
    lines.erase(at, at + e.Removed);
    lines.insert(lines.begin() + e.Line, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    return true;
}

bool replaceRange(std::vector<std::string>& lines, const TJournalEdit& e) {
    if (e.Line >= lines.size() || e.Removed >= lines.size() - e.Line) return false;
    std::string& first = lines[e.Line];
    if (first.size() < e.Byte) first.resize(e.Byte, ' ');
    std::string& last = lines[e.Line + e.Removed];
    const std::uint64_t tailStart = e.Removed == 0 ? e.Byte + e.RemovedTail : e.RemovedTail;
    if (last.size() < tailStart) last.resize(tailStart, ' ');
    const std::string tail = last.substr(tailStart);
    std::vector<std::string> fresh = cutIntoLines(e.Text, false);
    fresh.front().insert(0, first, 0, e.Byte);
    fresh.back() += tail;
    const auto at = lines.begin() + e.Line;
    lines.erase(at, at + e.Removed + 1);
    lines.insert(lines.begin() + e.Line, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    return true;
}

}  // namespace

TReplayed ReplayJournal(std::string_view base, const std::vector<TJournalEdit>& edits) {
    TReplayed r;
    std::vector<std::string> lines = cutIntoLines(base, true);
    for (const TJournalEdit& e : edits) {
        const bool fits = e.Kind == TJournalRecordKind::ReplaceLines ? replaceLines(lines, e) : replaceRange(lines, e);
        if (!fits) break;
        ++r.Applied;
    }
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    r.Text.reserve(size);
    for (const std::string& line : lines) {
        r.Text += line;
        r.Text += "\r\n";
    }
    return r;
}

}  // namespace zt
