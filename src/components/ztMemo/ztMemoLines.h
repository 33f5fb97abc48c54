// The editor's lines as its owner reaches them through Lines(): reading goes to the line store;
// adding, inserting, deleting and clearing are the control's editing operations, recorded for
// undo; setting or loading the text replaces it in one step and forgets the history.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ztMemoStrings.h"

namespace zt {

class TztCustomMemo;

class TztMemoLines {
public:
    TztMemoLines(TztCustomMemo& memo, TztMemoStrings& store) noexcept : memo_(memo), store_(store) {}
    TztMemoLines(const TztMemoLines&) = delete;
    TztMemoLines& operator=(const TztMemoLines&) = delete;

    // --- reading, as the store answers
    [[nodiscard]] int Count() const noexcept { return store_.Count(); }
    [[nodiscard]] TLineRef Get(int i) const { return store_.Get(i); }
    [[nodiscard]] TLineRef operator[](int i) const { return store_.Get(i); }
    [[nodiscard]] std::string_view View(int i) const { return store_.View(i); }
    [[nodiscard]] std::string Text() const { return store_.Text(); }
    void SaveToStream(std::ostream& out) const { store_.SaveToStream(out); }
    [[nodiscard]] int MaxLength() const noexcept { return store_.MaxLength(); }
    [[nodiscard]] int UpdateLevel() const noexcept { return store_.UpdateLevel(); }
    void BeginUpdate() noexcept { store_.BeginUpdate(); }
    void EndUpdate() noexcept { store_.EndUpdate(); }
    [[nodiscard]] TObject* Objects(int i) const { return store_.Objects(i); }
    void SetObjects(int i, std::unique_ptr<TObject> obj) { store_.SetObjects(i, std::move(obj)); }
    void CheckLineIndex(int i) const { store_.CheckLineIndex(i); }
    // Replaces a line's text, keeping its properties; nothing is recorded and no event fires.
    void Put(int i, std::string_view s) { store_.Put(i, s); }
    void MarkStale(int i) { store_.MarkStale(i); }

    // --- through the control
    // With a window, the control's AddLine; without one an append (a text of one empty line
    // takes the first line in its place). Returns the index of the last line.
    int Add(std::string_view s);
    // obj not empty raises the linked-objects error and adds nothing; otherwise an append.
    int AddObject(std::string_view s, std::unique_ptr<TObject> obj);
    void Insert(int i, std::string_view s);
    // Out of range: nothing. Otherwise the control's DeleteLine, recorded.
    void Delete(int i);
    // The whole text deleted in one step, recorded as one entry; one empty line remains.
    void Clear();
    // Replaces every line; nothing is recorded, the caret stays. At least one line remains.
    void Assign(const TztMemoStrings& src);
    void Assign(std::vector<std::string> src);
    // The text cut into lines replaces the old one outright: the history is forgotten, the caret
    // goes to the start, OnChange fires once.
    void SetText(std::string text);
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& in);

    [[nodiscard]] TztMemoStrings& Store() noexcept { return store_; }
    [[nodiscard]] const TztMemoStrings& Store() const noexcept { return store_; }
    // Read as the store it stands for.
    operator const TztMemoStrings&() const noexcept { return store_; }

private:
    void keepOneLine();

    TztCustomMemo& memo_;
    TztMemoStrings& store_;
};

}  // namespace zt
