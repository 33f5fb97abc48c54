// The line store.
#include "ztMemoStrings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ztCustomMemo.h"
#include "ztErrors.h"
#include "ztUndoList.h"

namespace zt {

const std::string& TztMemoStrings::Get(int i) const {
    CheckLineIndex(i);
    return lines_[static_cast<std::size_t>(i)].Text;
}

void TztMemoStrings::Put(int i, std::string s) {
    CheckLineIndex(i);
    TMemoLine& l = lines_[static_cast<std::size_t>(i)];
    lengths_.Remove(static_cast<int>(l.Text.size()));
    l.Text = std::move(s);
    lengths_.Add(static_cast<int>(l.Text.size()));
}

void TztMemoStrings::appendPlain(std::string s) {
    // A bound store that is a single empty line takes the first line in place, as the control's
    // AddLine does; otherwise text cut into lines would start with an extra empty line.
    if (Memo && Count() == 1 && lines_[0].Text.empty()) {
        Put(0, std::move(s));
        return;
    }
    RawAppend(std::move(s));
}

int TztMemoStrings::Add(const std::string& s) {
    if (Memo && Memo->HasParent()) return Memo->AddLine(s);
    appendPlain(s);
    return Count() - 1;
}

int TztMemoStrings::AddObject(const std::string& s, std::unique_ptr<TObject> obj) {
    if (obj) throw EInvalidOperation(kLinkedObjectsMessage);
    RawAppend(s);
    return Count() - 1;
}

void TztMemoStrings::Insert(int i, const std::string& s) {
    if (Memo) {
        Memo->InsertLine(i, s);
        return;
    }
    RawInsert(std::clamp(i, 0, Count()), s);
}

void TztMemoStrings::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    if (InternalDelete || !Memo) {
        RawDelete(i);
        return;
    }
    Memo->DeleteLine(i, true);
}

void TztMemoStrings::Clear() {
    while (Count() > 0) {
        Delete(0);
        if (Count() == 1 && lines_[0].Text.empty()) break;
    }
}

void TztMemoStrings::Assign(const TztMemoStrings& src) {
    for (int i = 0; i < src.Count(); ++i)
        if (src.Objects(i)) throw EInvalidOperation(kLinkedObjectsMessage);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(src.Count()));
    for (int i = 0; i < src.Count(); ++i) texts.push_back(src.Get(i));
    Assign(std::move(texts));
}

void TztMemoStrings::Assign(std::vector<std::string> src) {
    BeginUpdate();
    RawClear();
    lines_.reserve(src.size());
    for (std::string& s : src) RawAppend(std::move(s));
    // The control needs a line to stand on.
    if (Memo && Count() == 0) RawAppend(std::string());
    EndUpdate();
}

void TztMemoStrings::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    if (Memo) {
        Memo->ResetSelection();
        Memo->ClearUndo();
        Memo->SetCaretCol(0);
        Memo->SetCaretLine(0);
    }
    LoadFromStream(in);
    if (Memo) Memo->Invalidate();
}

void TztMemoStrings::LoadFromStream(std::istream& in) {
    // Read the rest in one block when the stream can tell its size; growing a string byte by
    // byte costs time and leaves a buffer of twice the text alive during the load.
    std::string text;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        in.seekg(start);
        if (end != std::istream::pos_type(-1) && end >= start) {
            text.resize(static_cast<std::size_t>(end - start));
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    } else {
        in.clear();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SetText(text);
}

void TztMemoStrings::SaveToStream(std::ostream& out) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out << lines_[i].Text;
        out.write("\r\n", 2);
    }
}

std::string TztMemoStrings::Text() const {
    std::size_t total = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) total += lines_[i].Text.size() + 2;
    std::string out;
    out.reserve(total);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].Text;
        out += "\r\n";
    }
    return out;
}

namespace {

// Calls piece(view) for each line of the text as SetText cuts it.
template <typename F>
void forEachLine(std::string_view text, F&& piece) {
    text = text.substr(0, text.find('\0'));
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
        piece(text.substr(start, end - start));
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n')
            start = end + 2;
        else
            start = end + 1;
    }
}

// Line breaks as forEachLine counts them: each LF, and each CR not followed by an LF.
std::size_t countBreaks(std::string_view text) {
    std::size_t n = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    for (std::size_t i = text.find('\r'); i != std::string_view::npos; i = text.find('\r', i + 1))
        if (i + 1 >= text.size() || text[i + 1] != '\n') ++n;
    return n;
}

}  // namespace

std::vector<std::string> TztMemoStrings::CutIntoLines(std::string_view text) {
    std::vector<std::string> out;
    out.reserve(countBreaks(text) + 1);
    forEachLine(text, [&](std::string_view l) { out.emplace_back(l); });
    return out;
}

void TztMemoStrings::SetText(std::string_view text) {
    BeginUpdate();
    if (Memo) {
        // The new text replaces the old one outright. Clearing line by line would record every
        // removal, and undoing those afterwards would mix the old text into the new one.
        Memo->ClearUndo();
        RawClear();
        RawAppend(std::string());
        Memo->SetCaretCol(0);
        Memo->SetCaretLine(0);
        Memo->ResetSelection();
    } else {
        Clear();
    }
    // Reserve once: the store grows by the number of breaks, and repeated growth of the line
    // array would double the peak memory of a large load.
    lines_.reserve(static_cast<std::size_t>(Count()) + countBreaks(text) + 1);
    // A bound store is one empty line after Clear: the first line goes into it and the rest are
    // appended. Adding them one by one as edits would record every line for undo and would merge
    // leading empty lines into that first line.
    bool first = Memo != nullptr && Count() == 1;
    forEachLine(text, [&](std::string_view l) {
        if (first)
            Put(0, std::string(l));
        else
            RawAppend(std::string(l));
        first = false;
    });
    EndUpdate();
    if (Memo) Memo->LinesChanged(0, -1);
}

void TztMemoStrings::BeginUpdate() noexcept {
    if (updateNesting_++ == 0) ++updateLevel_;
}

void TztMemoStrings::EndUpdate() noexcept {
    if (updateNesting_ == 0) return;
    if (--updateNesting_ == 0 && updateLevel_ > 0) --updateLevel_;
}

TObject* TztMemoStrings::Objects(int i) const {
    CheckLineIndex(i);
    return lines_[static_cast<std::size_t>(i)].Prop.UserObject.get();
}

void TztMemoStrings::SetObjects(int i, std::unique_ptr<TObject> obj) {
    CheckLineIndex(i);
    lines_[static_cast<std::size_t>(i)].Prop.UserObject = std::move(obj);
}

void TztMemoStrings::CheckLineIndex(int i) const {
    if (i < 0 || i >= Count()) throw LineIndexError(i);
}

TLineProp& TztMemoStrings::LineProp(int i) {
    CheckLineIndex(i);
    return lines_[static_cast<std::size_t>(i)].Prop;
}

const TLineProp& TztMemoStrings::LineProp(int i) const {
    CheckLineIndex(i);
    return lines_[static_cast<std::size_t>(i)].Prop;
}

const TLineProp* TztMemoStrings::FindLineProp(int i) const noexcept {
    if (i < 0 || i >= Count()) return nullptr;
    return &lines_[static_cast<std::size_t>(i)].Prop;
}

bool TztMemoStrings::OwnAttrsValid(int i) const noexcept {
    const TLineProp* p = FindLineProp(i);
    return p && p->AttrsValid;
}

bool TztMemoStrings::AttrsValid(int i) const noexcept { return i < staleFrom_ && OwnAttrsValid(i); }

void TztMemoStrings::setOwnValid(TMemoLine& line, bool valid) noexcept {
    if (line.Prop.AttrsValid == valid) return;
    line.Prop.AttrsValid = valid;
    ownValidCount_ += valid ? 1 : -1;
}

void TztMemoStrings::SetAttrsValid(int i, bool valid) {
    CheckLineIndex(i);
    if (valid && i >= staleFrom_) {
        // The lines of the marked range above i stay stale: give them their own mark first.
        for (int j = staleFrom_; j < i; ++j) setOwnValid(lines_[static_cast<std::size_t>(j)], false);
        staleFrom_ = i + 1 < Count() ? i + 1 : INT_MAX;
    }
    setOwnValid(lines_[static_cast<std::size_t>(i)], valid);
}

void TztMemoStrings::MarkStale(int i) {
    if (i < 0 || i >= Count()) return;
    setOwnValid(lines_[static_cast<std::size_t>(i)], false);
}

void TztMemoStrings::MarkAllStaleFrom(int i) noexcept {
    if (i < 0) i = 0;
    if (i < Count()) staleFrom_ = std::min(staleFrom_, i);
}

void TztMemoStrings::ConfirmStaleRange(int end) noexcept {
    if (staleFrom_ == INT_MAX || end <= staleFrom_) return;
    staleFrom_ = end < Count() ? end : INT_MAX;
}

void TztMemoStrings::RawInsert(int i, std::string s) {
    lengths_.Add(static_cast<int>(s.size()));
    TMemoLine l;
    l.Text = std::move(s);
    lines_.insert(static_cast<std::size_t>(i), std::move(l));
    if (staleFrom_ != INT_MAX && i <= staleFrom_) ++staleFrom_;
}

void TztMemoStrings::RawDelete(int i) { RawDeleteRange(i, 1); }

void TztMemoStrings::RawDeleteRange(int first, int count) {
    if (count <= 0) return;
    const int after = first + count;
    for (int i = first; i < after; ++i) {
        const TMemoLine& l = lines_[static_cast<std::size_t>(i)];
        lengths_.Remove(static_cast<int>(l.Text.size()));
        if (l.Prop.AttrsValid) --ownValidCount_;
    }
    // The line that moves up starts where the first removed one started; colouring state carried
    // from the line above must not be lost with it.
    if (after < Count()) {
        const TLineProp& gone = lines_[static_cast<std::size_t>(first)].Prop;
        TMemoLine& next = lines_[static_cast<std::size_t>(after)];
        if (next.Prop.InComment != gone.InComment || next.Prop.OpenBracket != gone.OpenBracket) {
            next.Prop.InComment = gone.InComment;
            next.Prop.OpenBracket = gone.OpenBracket;
            setOwnValid(next, false);
        }
    }
    lines_.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    if (staleFrom_ != INT_MAX) {
        if (staleFrom_ > first) staleFrom_ = std::max(first, staleFrom_ - count);
        if (staleFrom_ >= Count()) staleFrom_ = INT_MAX;
    }
}

void TztMemoStrings::RawClear() {
    lines_.clear();
    lengths_.Clear();
    ownValidCount_ = 0;
    staleFrom_ = INT_MAX;
}

}  // namespace zt
