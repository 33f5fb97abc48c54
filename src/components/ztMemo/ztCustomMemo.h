// The editor control, a view of one text document: caret, selection, the editing operations and
// their undo steps, and the display (geometry, paint, scroll bars, gutter, input), which reaches a
// window through its host. It hears every change of the document it shows.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ztCanvas.h"
#include "ztFont.h"
#include "ztGutter.h"
#include "ztInputTypes.h"
#include "ztIntScrollBar.h"
#include "ztLineCells.h"
#include "ztLineWatcher.h"
#include "ztLinesText.h"
#include "ztMemoHost.h"
#include "ztMemoStrings.h"
#include "ztRowClusters.h"
#include "ztScrollableObject.h"
#include "ztSelection.h"
#include "ztStoreLine.h"
#include "ztStyleList.h"
#include "ztTextDocument.h"
#include "ztTextMarks.h"
#include "ztTypes.h"
#include "ztViewState.h"

namespace zt {

class TztCustomMemo : public TztScrollableObject, private TztLineWatcher, private TztGutterHost {
public:
    using TNotifyEvent = std::function<void(TztCustomMemo& sender)>;
    using TUndoChangeEvent = std::function<void(TztCustomMemo& sender, bool canUndo, bool canRedo)>;
    using TGetLineAttrsEvent = std::function<void(TztCustomMemo& sender, int lineNo, std::string& attrs)>;
    using TGutterClickEvent = std::function<void(TztCustomMemo& sender, int lineNo)>;
    using TGutterDrawEvent =
        std::function<void(TztCustomMemo& sender, TztCanvas& canvas, int lineNo, const TRect& rct)>;
    // The handler may change the key; TKey::None suppresses it.
    using TKeyEvent = std::function<void(TztCustomMemo& sender, TKey& key, TShiftState shift)>;
    // The handler may change the character; 0 suppresses it.
    using TKeyPressEvent = std::function<void(TztCustomMemo& sender, char& ch)>;
    using TMouseEvent =
        std::function<void(TztCustomMemo& sender, TMouseButton button, TShiftState shift, int x, int y)>;
    using TMouseMoveEvent = std::function<void(TztCustomMemo& sender, TShiftState shift, int x, int y)>;

    // All characters that end a word for word motions.
    static constexpr const char* WordDelimiters = " .,;:/?!@#$%^&*(){}[]<>-+=|\\";
    // The characters that end a word for the double click: codes 32-47, 58-64, 91-94, 123-125.
    // Unlike WordDelimiters both quote marks end a word here.
    static constexpr const char* WordBreakChars = " !\"#$%&'()*+,-./:;<=>?@[\\]^{|}";
    [[nodiscard]] static bool IsWordBreakChar(char c) noexcept;

    TztCustomMemo();
    virtual ~TztCustomMemo();
    TztCustomMemo(const TztCustomMemo&) = delete;
    TztCustomMemo& operator=(const TztCustomMemo&) = delete;

    // The window that shows the control; none makes it headless.
    void SetHost(TztMemoHost* host) noexcept { host_ = host; }
    [[nodiscard]] TztMemoHost* Host() const noexcept { return host_; }
    [[nodiscard]] bool HasParent() const noexcept { return host_ != nullptr; }

    // --- the document shown
    [[nodiscard]] TztTextDocument& Document() noexcept { return *doc_; }
    [[nodiscard]] const TztTextDocument& Document() const noexcept { return *doc_; }
    // The document made with the control, shown until another one is.
    [[nodiscard]] TztTextDocument& OwnDocument() noexcept { return *ownDoc_; }
    // Shows document (none: the control's own), which must outlive the showing, at view: its
    // caret, selection and scroll position as they were, kept inside the text. The document left
    // is given back without the blanks that stood only for the caret; nothing is copied.
    void SetDocument(TztTextDocument* document, const TViewState& view = {});
    [[nodiscard]] TViewState ViewState() const noexcept { return {caret_, sel_, TopLine, LeftCol}; }

    // --- text and positions
    [[nodiscard]] const TztMemoStrings& Lines() const noexcept { return doc_->Lines(); }
    void SetLines(const TztMemoStrings* src);
    // Replaces the text without recording anything (the history is forgotten); the caret and the
    // selection stay on lines that exist.
    void SetLines(std::vector<std::string> src);
    // The text cut into lines (as TztMemoStrings::SetText cuts it) replaces the old one outright:
    // the history is forgotten, the caret goes to the start, OnChange fires once.
    void SetText(std::string text);
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& in);
    // The whole text deleted in one step, recorded as one entry; one empty line remains and the
    // caret goes to the start.
    void ClearText();
    // The same from a text cut into lines as SetText cuts it. The lines stay slices of text's
    // bytes until they are edited: the fast way to load a document.
    void AssignText(std::string text);
    // The same with the caret put at `caret` (its line kept inside the text) and an empty
    // selection there; only the caret's line changes, padded up to the caret as the caret rules do.
    void AssignText(std::string text, TCaretPos caret);
    // The text as a file should hold it: every line followed by CR LF, without the blanks that
    // stand at the end of the caret's line only because the caret rules padded it to the caret.
    [[nodiscard]] std::string TextWithoutPadding() const;

    // A position's column is a byte offset of its line in either encoding (past the end, one byte a
    // column); in a UTF-8 document a caret step covers a whole character and the screen shows it
    // in its cells (TztLineCells).
    [[nodiscard]] int CaretCol() const noexcept { return caret_.Col; }
    // The caret's column as the user counts it: characters before it (a byte each in a
    // Windows-1251 document, a user-perceived character each in a UTF-8 one).
    [[nodiscard]] int CaretColumn() const;
    // Line i's caret stops, columns and cells.
    [[nodiscard]] TztLineCells LineCells(int i) const;
    [[nodiscard]] int CaretLine() const noexcept { return caret_.Line; }
    [[nodiscard]] TCaretPos Caret() const noexcept { return caret_; }
    void SetCaretCol(int col);
    void SetCaretLine(int line);
    void MoveCaret(int col, int line);

    [[nodiscard]] const TSelection& Selection() const noexcept { return sel_; }
    // The selection's two ends in order.
    [[nodiscard]] TTextRange SelRange() const noexcept { return sel_.Range(); }
    [[nodiscard]] int AnchorCol() const noexcept { return sel_.Anchor.Col; }
    [[nodiscard]] int AnchorLine() const noexcept { return sel_.Anchor.Line; }
    [[nodiscard]] int SelEndCol() const noexcept { return sel_.End.Col; }
    [[nodiscard]] int SelEndLine() const noexcept { return sel_.End.Line; }
    [[nodiscard]] int SelCaretCol() const noexcept { return sel_.Caret.Col; }
    [[nodiscard]] int SelCaretLine() const noexcept { return sel_.Caret.Line; }
    // Sets the two ends directly (word selection, undo replay); the caller restores the state.
    void SetSelection(TCaretPos anchor, TCaretPos selEnd) noexcept;
    [[nodiscard]] bool SelectionEmpty() const noexcept { return sel_.Empty(); }
    // Whether the character at the position is selected (none past a line's end or the last line).
    [[nodiscard]] bool SelectionHolds(TCaretPos p) const noexcept;
    void ResetSelection();
    void ExtendSelection();
    static void NormalizeRange(int& c1, int& l1, int& c2, int& l2) noexcept;
    [[nodiscard]] std::string GetSelText() const;
    [[nodiscard]] int SelLength() const;
    [[nodiscard]] std::string GetLineIndent() const;
    // In cells of the grid in a UTF-8 document.
    [[nodiscard]] int MaxLineLength() const { return doc_->Lines().MaxLength(doc_->IsUtf8); }
    void ClearAll();
    [[nodiscard]] static bool PointInRect(TPoint p, const TRect& r) noexcept { return zt::PointInRect(p, r); }

    // --- marks drawn over the text: what the page check found, and the partner of the tag at the
    // caret; each layer replaced as a whole, both dropped when another document is shown
    enum class TMarkLayer : std::uint8_t { Hints, Pairs };
    void SetMarks(TMarkLayer layer, std::vector<TTextMark> marks);
    [[nodiscard]] const TztTextMarks& Marks(TMarkLayer layer) const noexcept {
        return layer == TMarkLayer::Hints ? hintMarks_ : pairMarks_;
    }

    // --- per-line properties
    [[nodiscard]] int GetLineStyle(int i) const;
    [[nodiscard]] bool GetInComment(int i) const;
    void SetInComment(int i, bool b);
    [[nodiscard]] int GetOpenBracket(int i) const;
    void SetOpenBracket(int i, int n);
    [[nodiscard]] bool GetAttrsValid(int i) const;
    void SetAttrsValid(int i, bool b);
    [[nodiscard]] std::string GetLineAttrs(int i) const;
    void SetLineAttrs(int i, std::string_view s);

    // --- editing
    void InsertChar(char ch);
    // Characters typed as one (an input method's text, a character of a UTF-8 document): put in at
    // the caret as InsertChar puts one, the caret after them; a run of them is one undo step.
    void InsertTyped(std::string_view text);
    void NewLine();
    void DeleteChar();
    void DeleteChar(TCaretPos before);
    void Backspace();
    void DeleteWordLeft();
    void DeleteLine(int line, bool record, std::optional<TCaretPos> before = std::nullopt,
                    std::optional<TCaretPos> after = std::nullopt);
    void DeleteSelection(bool repaint);
    void InsertText(const std::string& text);
    // The same for a text held as lines (a large block whose lines stay slices of it).
    void InsertText(TLinesText text);
    void InsertSnippet(std::string s);
    // The whole text replaced by `text` (lines joined by CR LF, in the encoding given) and the
    // document's encoding set to it: one step of the history, which takes both back. The caret
    // goes to `caret`.
    void ConvertText(std::string text, bool utf8, TCaretPos caret);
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
    // The command table: keys with the current shift state, and the control characters that keys
    // type. Other keys and characters do nothing. True when the key is one of the table's (the
    // arrows, PgUp, PgDn, Home, End, Insert, Delete), even where it cannot act (Delete on a
    // read-only control): the control takes it, and it goes no further.
    bool ExecuteKey(TKey key, TShiftState shift);
    void ExecuteKey(TCtrlChar ch);

    // --- undo: the history of the document shown
    // The caret goes where the entry left it, the document takes the entry back, and the caret
    // goes where the document says, with an empty selection there.
    void Undo();
    void Redo();
    [[nodiscard]] bool CanUndo() const noexcept { return doc_->CanUndo(); }
    [[nodiscard]] bool CanRedo() const noexcept { return doc_->CanRedo(); }
    void ClearUndo() { doc_->History().Clear(); }
    [[nodiscard]] int UndoLimit() const noexcept { return undoLimit_; }
    // Applies to the history of the document shown now.
    void SetUndoLimit(int value);
    void UndoChanged();
    [[nodiscard]] TztUndoList& UndoList() noexcept { return doc_->History(); }
    [[nodiscard]] const TztUndoList& UndoList() const noexcept { return doc_->History(); }

    // --- options
    bool AutoIndent = true;
    int TabSize = 4;
    bool ReadOnly = false;
    bool DelErase = false;
    TScrollMode ScrollMode = TScrollMode::smAuto;

    // --- display fields. Writing a field directly is the loading path (the owner's first set-up):
    // nothing is recomputed until the next resize or paint. Their setters do what a change at
    // run time does.
    int TextMargin = 2;
    bool HiddenCaret = false;
    void SetHiddenCaret(bool value);
    [[nodiscard]] bool CaretVisible() const noexcept { return caretVisible_; }
    // Cell size in pixels; 0 until the font has been measured.
    int CharWidth = 0;
    int LineHeight = 0;
    int LeftCol = 0;
    int TopLine = 0;
    // Entry 0 of the style list takes BkColor as its background at every paint.
    TColor BkColor = clWhite;
    TColor SelColor = clWhite;
    TColor SelBkColor = clNavy;
    // index 0 BkColor (also style 0's background), 1 SelColor, 2 SelBkColor; an equal value does
    // nothing, another one repaints the text area.
    void SetColor(int index, TColor value);
    void SetBkColor(TColor value) { SetColor(0, value); }
    void SetSelColor(TColor value) { SetColor(1, value); }
    void SetSelBkColor(TColor value) { SetColor(2, value); }
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    void SetScrollBars(TScrollStyle value);
    int ScrollBarSize = 16;
    // Below 2 the gutter is not drawn, below 3 it takes no room.
    int GutterWidth = 0;
    void SetGutterWidth(int value);
    bool MouseSelecting = false;
    int LastMouseUpX = 0;
    int LastMouseUpY = 0;
    bool IgnoreNextMouseDown = false;

    // --- font
    [[nodiscard]] const TFont& Font() const noexcept { return font_; }
    // Measures the font through the host; a font whose "W" and "i" differ in width is refused with
    // the silent abort "Monospace font required" and nothing changes. Headless, or with a host that
    // cannot measure, the font is stored and the metrics stay as they are.
    void SetFont(const TFont& font);

    // --- scroll bars and gutter
    [[nodiscard]] bool VertBarShown() const noexcept {
        return ScrollBars == TScrollStyle::ssVertical || ScrollBars == TScrollStyle::ssBoth;
    }
    [[nodiscard]] bool HorzBarShown() const noexcept {
        return ScrollBars == TScrollStyle::ssHorizontal || ScrollBars == TScrollStyle::ssBoth;
    }
    [[nodiscard]] TztIntScrollBar& VertScrollBar() noexcept { return vertBar_; }
    [[nodiscard]] TztIntScrollBar& HorzScrollBar() noexcept { return horzBar_; }
    [[nodiscard]] const TztIntScrollBar& VertScrollBar() const noexcept { return vertBar_; }
    [[nodiscard]] const TztIntScrollBar& HorzScrollBar() const noexcept { return horzBar_; }
    [[nodiscard]] TColor GutterColor() const noexcept { return gutter_.Color; }
    void SetGutterColor(TColor value);
    [[nodiscard]] const TztGutter& Gutter() const noexcept { return gutter_; }
    // The gutter's width and height from GutterWidth and the text area.
    void UpdateGutterBounds();
    void InvalidateGutter();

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
    TGutterClickEvent OnGutterClick;
    TGutterDrawEvent OnGutterDraw;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnDblClick;

    // --- notifications, in this order after the scrolling slots
    virtual void LinesChanged(int first, int last);
    virtual void LineChanged(int line);
    virtual void SelectionChanged();
    virtual void StatusChanged();

    // --- geometry. The queries that need the cell size measure the font first when it never was.
    [[nodiscard]] TRect TextRect() const noexcept;
    [[nodiscard]] TRect CellRect(int col, int row) const noexcept;
    [[nodiscard]] TRect LineRect(int line) const noexcept;
    [[nodiscard]] TRect LinesRect(int a, int b) const noexcept;
    // View column (x) and row (y) of a point; (0, 0) while the cell size is unknown.
    [[nodiscard]] TPoint PointToCell(int x, int y);
    // Text position of a point; (1, 1) while the cell size is unknown.
    [[nodiscard]] TCaretPos PointToPos(int x, int y);
    [[nodiscard]] int PageCols();
    [[nodiscard]] int PageRows();
    [[nodiscard]] int LastVisibleCol();
    [[nodiscard]] int LastVisibleLine();
    // Also true for the line just below the last visible one; false without a window.
    [[nodiscard]] bool IsLineVisible(int line);

    // --- display operations the text side calls; they do nothing without a host
    virtual void InvalidateLines(int first, int last);
    virtual void SetCaretVisible(bool show);
    virtual void ScrollCaretIntoView();
    virtual void UpdateScrollBars();
    // Invalidation is clipped to the control.
    void InvalidateRect(const TRect& r) override;
    void Invalidate();

    // --- scrolling
    void ScrollBy(TztIntScrollBar& bar, int delta) override;
    void ScrollPages(TztIntScrollBar& bar, int count) override;
    [[nodiscard]] int ScrollPosition(const TztIntScrollBar& bar) const override;
    // Bars, gutter and caret after a change of size, gutter or bars; repaints the whole control.
    void UpdateLayout();
    // One wheel message: delta in 120ths of a notch, positive away from the user (towards the start).
    void MouseWheel(int delta);
    // Lines per notch, shared by all editors; a system value outside 0 to 100 gives 3.
    [[nodiscard]] static int WheelLines() noexcept { return wheelLines_; }
    static void SetWheelLines(int systemValue) noexcept;
    // The part of a notch not yet scrolled, carried from message to message and editor to editor.
    [[nodiscard]] static int WheelRemainder() noexcept { return wheelRemainder_; }
    static void ClearWheelRemainder() noexcept { wheelRemainder_ = 0; }

    // --- painting
    // The whole paint of the control onto the part of the canvas being repainted.
    virtual void Paint(TztCanvas& canvas);
    // The ordered attribute pass that runs before the rows are drawn: every stale line down to
    // `last` (all of them without it), in increasing order, gets its attributes from
    // OnGetLineAttrs. Returns the lines rebuilt.
    int UpdateLineAttrs() { return UpdateLineAttrs(INT_MAX); }
    virtual int UpdateLineAttrs(int last);
    // Whether lines are left whose attributes a pass would rebuild. A paint colours the lines
    // down to the last one shown; the rest is done in slices when the window is idle.
    [[nodiscard]] bool AttrsPending() const noexcept;
    // One slice of that work, ending once about `budget` is used; true while more is left.
    bool IdleWork(std::chrono::steady_clock::duration budget);
    void PaintLine(TztCanvas& canvas, int line);
    // One run of equally styled characters into LineBitmap at the paint position, which it advances.
    void DrawRun(std::string_view text, int attr, bool selected);
    [[nodiscard]] TztRowImage* LineBitmap() const noexcept { return lineBitmap_.get(); }

    // --- input from the window
    // True when the control took the key (ExecuteKey); characters come through KeyPress.
    bool KeyDown(TKey key, TShiftState shift);
    void KeyPress(char ch);
    // Text typed into a UTF-8 document (a character of many bytes, or what an input method
    // commits): as KeyPress, without the control characters, which arrive through KeyPress.
    void TypeText(std::string_view text);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // Comes between the first click's release and the press that belongs to the double click.
    void DblClick();
    void SelectWordAt(int col, int line);
    void FocusGained();
    void FocusLost();
    // The I-beam over the text area, edges included; the arrow elsewhere.
    [[nodiscard]] TCursorKind CursorAt(int x, int y) const noexcept;
    // The window's size changed: layout, then OnResize; an error of either is swallowed.
    void Resize();

    // The control's size in pixels: the host's client size, or the size set at creation.
    [[nodiscard]] int Width() const noexcept { return host_ ? host_->ClientWidth() : width_; }
    [[nodiscard]] int Height() const noexcept { return host_ ? host_->ClientHeight() : height_; }

private:
    class TEditStep;

    // --- the gutter's host: the rows shown, and OnGutterDraw for each of them
    [[nodiscard]] int GutterFirstLine() const override { return TopLine; }
    [[nodiscard]] int GutterLineCount() const override { return lineCount(); }
    [[nodiscard]] int GutterRowHeight() const override { return LineHeight; }
    [[nodiscard]] bool DrawsGutterCells() const override { return static_cast<bool>(OnGutterDraw); }
    void DrawGutterCell(TztCanvas& canvas, int line, const TRect& cell) override {
        OnGutterDraw(*this, canvas, line, cell);
    }

    // The document's report of every change: rows to repaint, the padded line kept in step, and,
    // for a change that no editing operation of this view made (an undo, a reload), the caret and
    // the selection moved with the text and OnChange fired.
    void TextChanged(const TTextChange& change) override;
    void HistoryChanged() override { UndoChanged(); }
    // Every row repainted, as its characters may fill other cells now.
    void EncodingChanged() override;
    // The document shown goes: the control shows its own, at its start.
    void DocumentGone(const TztTextDocument& document) override;
    void trackPadding(const TTextChange& change);
    // Stops hearing the document shown, which gets back the blanks that stood only for the caret.
    void leaveDocument();

    // The changes this view makes to its document.
    void replace(TTextRange range, TLinesText text, TChangeKind kind = TChangeKind::Edit);
    void replaceInLine(int i, int from, int to, std::string_view s, TChangeKind kind = TChangeKind::Edit);
    void cutLine(int i, std::size_t length);
    // Every line replaced: the text cut into lines, or the lines given.
    void resetText(std::string text);
    void resetText(std::vector<std::string> lines);

    void fire(const TNotifyEvent& e) {
        if (e) e(*this);
    }
    // OnMoveCursor, and the host told that the caret may stand elsewhere.
    void cursorMoved() {
        fire(OnMoveCursor);
        viewChanged();
    }
    // The host is told where the caret and the selection stand once an editing operation is over,
    // not at the motions it makes on its way (Enter goes home and down before it sets the indent).
    void viewChanged();
    // After the lines were replaced: caret and selection on lines that exist, events, repaint.
    void afterAssign();
    // Undo and redo place the caret as a replay of the old history did: the line reached is
    // padded no further than the column the caret ends at.
    void placeCaret(TCaretPos p);
    [[nodiscard]] bool extendRule(TShiftState shift) const noexcept;
    void endMotion(bool extend);
    [[nodiscard]] std::string_view line(int i) const { return doc_->Line(i); }
    // A line's length, known without reading it (a very long line is held in pieces).
    [[nodiscard]] int lineLength(int i) const { return static_cast<int>(doc_->Lines().Length(i)); }
    [[nodiscard]] int lineCount() const noexcept { return doc_->Count(); }
    [[nodiscard]] bool validLine(int i) const noexcept { return i >= 0 && i < lineCount(); }
    // The caret line; virtual space past its end reads as nothing.
    // To line `line` with the caret: in a UTF-8 document the caret keeps its cell, in a
    // Windows-1251 one its column (the same thing there).
    void goToLine(int line);
    // A row of a UTF-8 line with characters beyond ASCII, each character in its cells, into
    // LineBitmap.
    void paintClusters(int lineIndex, const utf8::TColumnIndex* index);
    // The rest of the row image after the characters, the marks over them, and the image onto
    // the canvas.
    void finishRow(TztCanvas& canvas, int lineIndex, const TRect& row);
    void paintMarks(int lineIndex);
    // InsertChar's insertion: `inserted` at the caret, the caret to newCol.
    void insertTyped(std::string_view inserted, int newCol);
    // The cell the caret stands in, counted from the line's start.
    [[nodiscard]] int caretCell() const { return LineCells(caret_.Line).CellOf(static_cast<std::size_t>(caret_.Col)); }
    // The caret put at cell `cell` of its line (a click, a drag): before the character the cell
    // falls in, after it when the cell is not its first.
    void setCaretCell(int cell);
    // An edit can join the characters around the caret into one (a Delete before a combining mark
    // or a ZWJ): the caret then goes to the start of that character. Every operation ends with
    // ResetSelection or ExtendSelection, which do this first.
    void snapCaret() noexcept;
    // The column index of line i when it is a long line of a UTF-8 document, kept for one line
    // (the one the caret works in) and brought up to date by every change of it; none otherwise.
    [[nodiscard]] const utf8::TColumnIndex* columnIndex(int i) const;
    // The caret stops after and before byte `at` of line i, as TztLineCells gives them, found from
    // the characters around it alone.
    [[nodiscard]] std::size_t nextStop(int i, std::size_t at) const;
    [[nodiscard]] std::size_t prevStop(int i, std::size_t at) const;
    // Columns [from, to) of line i as bytes of it: clamped to the line, nothing outside the text.
    [[nodiscard]] std::pair<std::size_t, std::size_t> partOf(int i, int from, int to) const;
    // Line i's length without its trailing blanks (0 for a line outside the text).
    [[nodiscard]] std::size_t trimmedLength(int i) const { return validLine(i) ? doc_->Lines().TrimmedLength(i) : 0; }
    // The caret rules: line i padded with blanks to `length`, and stripped of trailing blanks.
    void padLine(int i, int length);
    void trimLine(int i);
    void deleteChar(TCaretPos before, bool byBackspace);
    // The caret to the cell under a point of the text area, as a click puts it.
    void caretToPoint(int x, int y);
    void removeLinesAfter(int l1, int n);
    void insertText(TLinesText text);

    // Measures the font when it never was; false while the cell size is unknown.
    bool ensureMetrics() noexcept;
    enum class TBarEvent { Down, Move, Up };
    // The shown bars take the event first, the vertical one before the horizontal one.
    [[nodiscard]] bool offerToBars(TBarEvent event, TMouseButton button, TShiftState shift, int x, int y);
    void scrollView(bool vertical, int delta);
    // Moves the text area's pixels and invalidates what the move uncovered.
    void moveTextPixels(int dx, int dy);
    void updateVertBar();
    void updateHorzBar();

    TztMemoHost* host_ = nullptr;
    std::unique_ptr<TztTextDocument> ownDoc_;
    TztTextDocument* doc_ = nullptr;
    // The caret's line as the caret rules padded it: padLine_ holds padKept_ characters of its
    // own, the blanks after them stand only because the caret was put beyond its end. -1: none.
    int padLine_ = -1;
    int padKept_ = 0;
    // Padding blanks that text put after them made the line's own, oldest first: the line's own
    // characters ended at From, the text went in at To. Taking that text back again (Backspace,
    // Undo) leaves them padding once more.
    struct TFilledPadding {
        int From = 0;
        int To = 0;
    };
    std::vector<TFilledPadding> padFilled_;
    // True while an editing operation of this view changes the document (it places the caret
    // itself), and while the caret rules pad a line (the blanks are not the line's own).
    bool ownChange_ = false;
    bool padding_ = false;
    // Editing operations under way, and whether the caret or the selection moved during them.
    int editSteps_ = 0;
    bool viewMoved_ = false;
    TStyleList styles_;
    TCaretPos caret_;
    TSelection sel_;
    bool caretVisible_ = false;
    int width_ = 100;
    int height_ = 40;
    int undoLimit_ = 100;
    // Headless clipboard, so that a control without a window still cuts, copies and pastes.
    std::optional<std::string> localClipboard_;

    // --- display state
    TFont font_;
    TztGutter gutter_{*this};
    TztIntScrollBar vertBar_{*this, 1, ScrollBarSize};
    TztIntScrollBar horzBar_{*this, 0, ScrollBarSize};
    std::unique_ptr<TztRowImage> lineBitmap_;
    TztTextMarks hintMarks_;
    TztTextMarks pairMarks_;
    // Window x where the next run of the row being painted starts.
    int paintX_ = 0;
    // The styles of the row being painted, reused from row to row.
    std::string rowAttrs_;
    // The long line LineCells last read in parts.
    mutable std::optional<TStoreLine> longLineReader_;
    // The characters of the UTF-8 row being painted, reused from row to row.
    std::vector<TRowCluster> rowClusters_;
    inline static int wheelLines_ = 3;
    inline static int wheelRemainder_ = 0;
};

}  // namespace zt
