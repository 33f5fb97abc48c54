// The editor control: text, caret, selection, editing, undo; the display reaches a window through
// its host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ztMemoHost.h"
#include "ztMemoStrings.h"
#include "ztStyleList.h"
#include "ztTypes.h"

namespace zt {

class TztUndoList;

class TztCustomMemo {
public:
    using TNotifyEvent = std::function<void(TztCustomMemo& sender)>;
    using TUndoChangeEvent = std::function<void(TztCustomMemo& sender, bool canUndo, bool canRedo)>;
    using TGetLineAttrsEvent = std::function<void(TztCustomMemo& sender, int lineNo, std::string& attrs)>;

    // All characters that end a word for word motions.
    static constexpr const char* WordDelimiters = " .,;:/?!@#$%^&*(){}[]<>-+=|\\";

    TztCustomMemo();
    virtual ~TztCustomMemo();
    TztCustomMemo(const TztCustomMemo&) = delete;
    TztCustomMemo& operator=(const TztCustomMemo&) = delete;

    // The window that shows the control; none makes it headless.
    void SetHost(TztMemoHost* host) noexcept { host_ = host; }
    [[nodiscard]] TztMemoHost* Host() const noexcept { return host_; }
    [[nodiscard]] bool HasParent() const noexcept { return host_ != nullptr; }

    // --- text and positions
    [[nodiscard]] TztMemoStrings& Lines() noexcept { return lines_; }
    [[nodiscard]] const TztMemoStrings& Lines() const noexcept { return lines_; }
    void SetLines(const TztMemoStrings* src);
    // Replaces the text without recording anything; the fast way to load a document.
    void SetLines(std::vector<std::string> src);

    [[nodiscard]] int CaretCol() const noexcept { return caretCol_; }
    [[nodiscard]] int CaretLine() const noexcept { return caretLine_; }
    [[nodiscard]] TCaretPos Caret() const noexcept { return {caretCol_, caretLine_}; }
    void SetCaretCol(int col);
    void SetCaretLine(int line);
    void MoveCaret(int col, int line);

    [[nodiscard]] int AnchorCol() const noexcept { return anchorCol_; }
    [[nodiscard]] int AnchorLine() const noexcept { return anchorLine_; }
    [[nodiscard]] int SelEndCol() const noexcept { return selEndCol_; }
    [[nodiscard]] int SelEndLine() const noexcept { return selEndLine_; }
    [[nodiscard]] int SelCaretCol() const noexcept { return selCaretCol_; }
    [[nodiscard]] int SelCaretLine() const noexcept { return selCaretLine_; }
    // Sets the two ends directly (word selection, undo replay); the caller restores the state.
    void SetSelection(TCaretPos anchor, TCaretPos selEnd) noexcept;
    [[nodiscard]] bool SelectionEmpty() const noexcept {
        return anchorCol_ == selEndCol_ && anchorLine_ == selEndLine_;
    }
    void ResetSelection();
    void ExtendSelection();
    static void NormalizeRange(int& c1, int& l1, int& c2, int& l2) noexcept;
    [[nodiscard]] std::string GetSelText() const;
    [[nodiscard]] int SelLength() const;
    [[nodiscard]] std::string GetLineIndent() const;
    [[nodiscard]] int MaxLineLength() const noexcept { return lines_.MaxLength(); }
    void ClearAll();
    [[nodiscard]] static bool PointInRect(TPoint p, const TRect& r) noexcept;

    // --- per-line properties
    [[nodiscard]] int GetLineStyle(int i) const;
    [[nodiscard]] bool GetInComment(int i) const;
    void SetInComment(int i, bool b);
    [[nodiscard]] int GetOpenBracket(int i) const;
    void SetOpenBracket(int i, int n);
    [[nodiscard]] bool GetAttrsValid(int i) const;
    void SetAttrsValid(int i, bool b);
    [[nodiscard]] std::string GetLineAttrs(int i) const;
    void SetLineAttrs(int i, std::string s);

    // --- editing
    void InsertChar(char ch);
    void NewLine();
    void DeleteChar();
    void DeleteChar(TCaretPos before);
    void Backspace();
    void DeleteWordLeft();
    void DeleteLine(int line, bool record, std::optional<TCaretPos> before = std::nullopt,
                    std::optional<TCaretPos> after = std::nullopt);
    void DeleteSelection(bool repaint);
    void InsertText(const std::string& text);
    void InsertSnippet(std::string s);
    int AddLine(const std::string& s);
    void InsertLine(int i, std::string s);
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // --- caret motions
    void MoveBy(int dx, int dy, TShiftState shift);
    void WordLeft();
    void WordRight();
    void LineHome(TShiftState shift);
    void LineEnd(TShiftState shift);
    void TextHome(TShiftState shift);
    void TextEnd(TShiftState shift);
    void PageMove(int dir, TShiftState shift);
    void ExecuteKey(int code, TShiftState shift);

    // --- undo
    void Undo();
    void Redo();
    [[nodiscard]] bool CanUndo() const noexcept;
    [[nodiscard]] bool CanRedo() const noexcept;
    void ClearUndo();
    [[nodiscard]] int UndoLimit() const noexcept { return undoLimit_; }
    void SetUndoLimit(int value);
    void UndoChanged();
    [[nodiscard]] TztUndoList* UndoList() const noexcept { return undoList_; }
    // Installs the history edits are recorded in (owned by the caller unless it is OwnUndoList), or none.
    void SetUndoList(TztUndoList* list) noexcept { undoList_ = list; }
    [[nodiscard]] TztUndoList* OwnUndoList() const noexcept { return ownUndoList_.get(); }
    // True while the control is being destroyed (histories then fire nothing).
    [[nodiscard]] bool Destroying() const noexcept { return destroying_; }

    // --- options
    bool AutoIndent = true;
    int TabSize = 4;
    bool ReadOnly = false;
    bool DelErase = false;
    TScrollMode ScrollMode = TScrollMode::smAuto;

    // --- display fields the text side reads
    int TextMargin = 2;
    bool HiddenCaret = false;
    [[nodiscard]] bool CaretVisible() const noexcept { return caretVisible_; }
    int CharWidth = 0;
    int LineHeight = 0;
    int LeftCol = 0;
    int TopLine = 0;
    TColor BkColor = clWhite;
    TColor SelColor = clWhite;
    TColor SelBkColor = clNavy;
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    int ScrollBarSize = 16;
    int GutterWidth = 0;
    bool MouseSelecting = false;
    int LastMouseUpX = 0;
    int LastMouseUpY = 0;
    bool IgnoreNextMouseDown = false;

    // The character styles; entry 0 (plain text) follows the font and BkColor.
    [[nodiscard]] TStyleList& Styles() noexcept { return styles_; }
    [[nodiscard]] const TStyleList& Styles() const noexcept { return styles_; }

    // --- search
    static constexpr int SearchDown = 0x01;
    static constexpr int MatchCase = 0x20;
    bool FindText(std::string text, int options, bool select);
    [[nodiscard]] static int LastPos(std::string_view sub, std::string_view s) noexcept;

    // --- events
    TNotifyEvent OnChange;
    TNotifyEvent OnMoveCursor;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnStatusChange;
    TUndoChangeEvent OnUndoChange;
    TGetLineAttrsEvent OnGetLineAttrs;

    // --- notifications, in this order after the scrolling slots
    virtual void LinesChanged(int first, int last);
    virtual void LineChanged(int line);
    virtual void SelectionChanged();
    virtual void StatusChanged();

    // --- display operations the text side calls; they do nothing without a host
    [[nodiscard]] TRect TextRect() const noexcept;
    [[nodiscard]] TRect CellRect(int col, int row) const noexcept;
    [[nodiscard]] TRect LineRect(int line) const noexcept;
    [[nodiscard]] TRect LinesRect(int a, int b) const noexcept;
    [[nodiscard]] bool IsLineVisible(int line) const noexcept;
    virtual void InvalidateLines(int first, int last);
    virtual void SetCaretVisible(bool show);
    virtual void ScrollCaretIntoView();
    virtual void UpdateScrollBars();
    void InvalidateRect(const TRect& r);
    void Invalidate();

    // The control's size in pixels: the host's client size, or the size set at creation.
    [[nodiscard]] int Width() const noexcept { return host_ ? host_->ClientWidth() : width_; }
    [[nodiscard]] int Height() const noexcept { return host_ ? host_->ClientHeight() : height_; }

private:
    friend class TztMemoStrings;
    friend class TInsertCharUndo;
    friend class TDeleteCharUndo;

    // Raw changes at the caret for the undo replays, which must put back exactly what was there.
    void insertAtCaretRaw(const std::string& s, int caretAdvance);
    void removeAtCaretRaw(std::size_t count);

    void fire(const TNotifyEvent& e) { if (e) e(*this); }
    void record(std::unique_ptr<class TUndo> entry);
    [[nodiscard]] bool extendRule(TShiftState shift) const noexcept;
    void endMotion(bool extend);
    void storeLine(int i, std::string s) { lines_.Put(i, std::move(s)); }
    [[nodiscard]] const std::string& line(int i) const { return lines_.Get(i); }
    [[nodiscard]] bool validLine(int i) const noexcept { return i >= 0 && i < lines_.Count(); }
    // The caret line; virtual space past its end reads as nothing.
    [[nodiscard]] std::string caretLineText() const { return validLine(caretLine_) ? line(caretLine_) : std::string(); }
    void deleteChar(TCaretPos before, bool byBackspace);

    TztMemoHost* host_ = nullptr;
    TztMemoStrings lines_;
    TStyleList styles_;
    int caretCol_ = 0;
    int caretLine_ = 0;
    int anchorCol_ = 0;
    int anchorLine_ = 0;
    int selEndCol_ = 0;
    int selEndLine_ = 0;
    int selCaretCol_ = 0;
    int selCaretLine_ = 0;
    bool caretVisible_ = false;
    int width_ = 100;
    int height_ = 40;
    std::unique_ptr<TztUndoList> ownUndoList_;
    TztUndoList* undoList_ = nullptr;
    int undoLimit_ = 100;
    bool destroying_ = false;
    // Headless clipboard, so that a control without a window still cuts, copies and pastes.
    std::optional<std::string> localClipboard_;
};

}  // namespace zt
