// The completion as the learner types.
#include "FormCompletion.h"

#include "AppSettings.h"
#include "CaptionParts.h"
#include "CompletionList.h"
#include "CssProperties.h"
#include "CurrentPage.h"
#include "MarkupChars.h"
#include "MarkupContext.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QKeyEvent>

#include <string>
#include <string_view>
#include <utility>

namespace tovu {

namespace {

// The source keeps a reference to the editor's own lines, while the line count is taken once,
// here. It serves a single question about the text as it stands; after an insertion a new one has
// to be made.
[[nodiscard]] authoring::TLineSource SourceOf(const zt::TztCustomMemo& editor) {
    const zt::TztMemoStrings& lines = editor.Lines();
    return {lines.Count(), [&lines](int i) { return std::string_view(lines[i]); }};
}

// A first letter where a CSS property's name may begin: after "{", ";" or a quote, with only
// blanks before it on its line, or at the line's start after such a character ending the line
// above. The quick test before the whole context is looked for.
[[nodiscard]] bool MayBeginProperty(const authoring::TLineSource& lines, int line, std::string_view head) {
    // `head` ends with the letter just typed and so is not empty, which typed() makes sure of;
    // otherwise this subtraction would wrap round.
    const std::size_t word = head.size() - 1;
    if (word > 0 && authoring::IsNameChar(head[word - 1])) return false;
    // In "a { c" the letter is at 4 and the last character before it that is no blank is "{" at 2,
    // so a property may begin. In "color: r" it is ":", and the answer is no. A letter at column 0
    // is a case of its own, since `word - 1` would wrap and search the whole line.
    const std::size_t before = word == 0 ? std::string_view::npos : head.find_last_not_of(" \t", word - 1);
    char c = before == std::string_view::npos ? '\0' : head[before];
    // '\0' means nothing found yet: blank lines above are passed over until one has a character to
    // judge. At the top of the page it stays '\0' and the answer is no.
    for (int i = line - 1; c == '\0' && i >= 0; --i) {
        const std::string_view above = lines.Line(i);
        if (const std::size_t last = above.find_last_not_of(" \t"); last != std::string_view::npos) c = above[last];
    }
    return c == '{' || c == ';' || c == '"' || c == '\'';
}

// A ":" after the name of a property.
[[nodiscard]] bool FollowsProperty(std::string_view head) {
    // `end` starts on the colon and steps back over blanks: for "color :" it goes from 6 to 5,
    // `start` runs down to 0, and the name looked up is "color".
    std::size_t end = head.size() - 1;
    while (end > 0 && head[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && authoring::IsNameChar(head[start - 1])) --start;
    // A colon with no name right before it leaves `start` equal to `end` and is refused without a
    // lookup. The name is lowered first, so "COLOR:" counts too.
    return start < end && authoring::FindCssProperty(authoring::LowerAscii(head.substr(start, end - start)));
}

}  // namespace

TFormCompletion::TFormCompletion(const TWindowParts& window)
    : window_(window.Window),
      editor_(window.Editor),
      page_(window.Page),
      settings_(window.Settings),
      windowAlive_(&window.Window) {
    // The window is the list's parent and deletes it, so `list_` may be used only while the window
    // lives.
    list_ = new TCompletionList(&window_);
    editor_.EditorView()->installEventFilter(this);
    editor_.EditorView()->SetTypedHandler([this] { typed(); });
    connect(list_, &TCompletionList::Chosen, this, [this](int row) { accept(row); });
    editor_.AddEditorListener(this);
}

TFormCompletion::~TFormCompletion() {
    // A window that went first took its editor and the list with it.
    if (windowAlive_.isNull()) return;
    // The editor holds plain references to this object in its listeners and its typed handler, so
    // both are taken back here. The event filter and the list's connection need no such step: Qt
    // drops them with the QObject.
    editor_.RemoveEditorListener(this);
    editor_.EditorView()->SetTypedHandler({});
}

void TFormCompletion::EditorTextChanged() {
    // A key that typeOver() takes changes no text, so a change from elsewhere means that the
    // learner went on differently and the end tag is no longer expected.
    if (!inserting_) typedOver_ = {};
    follow();
}

void TFormCompletion::EditorCaretMoved() {
    if (!inserting_) typedOver_ = {};
    follow();
}

void TFormCompletion::EditorDocumentShown() {
    // The remembered line and column, like the list's context, belong to the document shown
    // before.
    typedOver_ = {};
    close();
}

bool TFormCompletion::ListShown() const { return list_->isVisible(); }

bool TFormCompletion::enabled() const { return settings_.Completion; }

void TFormCompletion::EditorSettingsChanged() {
    if (!enabled()) close();
}

void TFormCompletion::typed() {
    // While the list shows, the text and caret notifications narrow it through follow(); looking
    // for a new context here would start it over.
    if (!enabled() || inserting_ || ListShown()) return;
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const int line = editor.CaretLine();
    if (line >= editor.Lines().Count()) return;
    const std::string_view text = editor.Lines()[line];
    const std::size_t col = static_cast<std::size_t>(editor.CaretCol());
    // From here on `head` has at least one character, which back(), FollowsProperty() and
    // MayBeginProperty() count on.
    if (col == 0 || col > text.size()) return;
    const std::string_view head = text.substr(0, col);
    const char ch = head.back();
    const authoring::TLineSource lines = SourceOf(editor);
    const bool page = page_.PageKind() == authoring::TPageKind::Html;
    // Only a slash straight after "<" begins an end tag: in "<br/" the character before it is "r",
    // and nothing is put in.
    if (page && ch == '/' && head.size() >= 2 && head[head.size() - 2] == '<') {
        completeEndTag();
    } else if ((page && ch == '<') || (ch == ':' && FollowsProperty(head))) {
        open();
    } else if (page && (ch == ' ' || ch == '"' || ch == '\'')) {
        // A blank or a quote in text, which is most of them, needs no look at the page above.
        if (authoring::InTag(lines, line, static_cast<int>(col))) open();
    } else if (authoring::IsAsciiLetter(ch) && MayBeginProperty(lines, line, head)) {
        open();
    }
}

void TFormCompletion::open() {
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    // The context is found once per list. follow(), wordCell() and accept() work from its start
    // and kind until the next open().
    context_ =
        authoring::CompletionContextAt(SourceOf(editor), editor.CaretLine(), editor.CaretCol(), page_.PageKind());
    if (context_.Kind == authoring::TCompletionKind::None) return;
    follow(true);
}

void TFormCompletion::follow(bool opening) {
    // The completion's own insertion passes through half-done states, which must not move or close
    // a list. Otherwise only a list already showing is followed, unless open() asks for a new one.
    if (inserting_ || (!opening && !ListShown())) return;
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const int line = editor.CaretLine();
    const std::string_view text = line < editor.Lines().Count() ? std::string_view(editor.Lines()[line]) : "";
    // A value begins after the blanks that follow its colon.
    if (context_.Kind == authoring::TCompletionKind::CssValue) {
        // With the start at 6 in "color: r" and the caret at 8, the blank at 6 is skipped and the
        // start becomes 7, so the word is "r". The new start stays in the context, so accept()
        // leaves the blank alone.
        while (context_.Line == line && context_.Start < editor.CaretCol() &&
               context_.Start < static_cast<int>(text.size()) && text[static_cast<std::size_t>(context_.Start)] == ' ')
            ++context_.Start;
    }
    // No word at all means that the caret left the place and closes the list; an empty word is
    // still a word and asks for its items.
    const std::optional<std::string> word = authoring::TypedText(context_, text, line, editor.CaretCol());
    items_ = word ? authoring::CompletionItems(context_, *word) : std::vector<authoring::TCompletionItem>();
    if (items_.empty()) {
        close();
        return;
    }
    list_->ShowItems(items_, wordCell(), opening || !ListShown());
}

void TFormCompletion::close() {
    // The items go with the list, so that a row chosen late finds nothing in accept().
    items_.clear();
    list_->hide();
}

QRect TFormCompletion::wordCell() const {
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const int column = editor.LineCells(context_.Line).CellOf(static_cast<std::size_t>(context_.Start));
    const zt::TRect cell = editor.CellRect(column - editor.LeftCol, context_.Line - editor.TopLine);
    const QPoint topLeft = editor_.EditorView()->mapTo(&window_, QPoint(cell.Left, cell.Top));
    return {topLeft, QSize(cell.Width(), cell.Height())};
}

void TFormCompletion::accept(int row) {
    if (row < 0 || row >= static_cast<int>(items_.size())) return;
    zt::TztSyntaxMemo& editor = editor_.Editor();
    const authoring::TCompletionItem item = items_[static_cast<std::size_t>(row)];
    const int line = editor.CaretLine();
    const int col = editor.CaretCol();
    const std::string_view text = editor.Lines()[line];
    const std::string_view after =
        static_cast<std::size_t>(col) < text.size() ? text.substr(static_cast<std::size_t>(col)) : "";
    // Composed before anything changes: `text` and `after` only look into the line, which the
    // insertion rewrites.
    const std::string snippet = authoring::CompletionSnippet(context_, item, after);
    close();
    {
        // The caret moves and the insertion below all notify this object; the flag makes those
        // calls leave the list and context alone.
        const bool was = std::exchange(inserting_, true);
        // What is typed of the word is replaced, in the one step the snippet makes.
        if (col > context_.Start) {
            // The selection runs from the word's start to the caret: with the start at 1 and the
            // caret at 3 in "<im", "im" is selected and the snippet replaces it.
            editor.MoveCaret(context_.Start, line);
            editor.ResetSelection();
            editor.MoveCaret(col, line);
            editor.ExtendSelection();
        }
        editor.InsertSnippet(snippet);
        // Put back before open() is called below, since follow() does nothing while the flag is
        // up.
        inserting_ = was;
    }
    // An attribute between its quotes and a property after its colon go on to their values.
    if (context_.Kind == authoring::TCompletionKind::Attribute ||
        context_.Kind == authoring::TCompletionKind::CssProperty)
        open();
}

void TFormCompletion::completeEndTag() {
    zt::TztSyntaxMemo& editor = editor_.Editor();
    const std::string end = authoring::EndTagCompletion(SourceOf(editor), editor.CaretLine(), editor.CaretCol());
    if (end.empty()) return;
    const bool was = std::exchange(inserting_, true);
    editor.InsertSnippet(end);
    inserting_ = was;
    // Set after the insertion, because the keys are expected where the caret stands now, behind
    // the text put in.
    typedOver_ = {editor.CaretLine(), editor.CaretCol(), end, 0};
}

bool TFormCompletion::typeOver(const QKeyEvent& key) {
    TTypedOver& over = typedOver_;
    if (over.Line < 0) return false;
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const QString text = key.text();
    const bool same = editor.CaretLine() == over.Line && editor.CaretCol() == over.Col && text.size() == 1 &&
                      over.Next < over.Text.size() && text.front() == QChar(over.Text[over.Next]);
    if (!same) {
        over = {};
        return false;
    }
    // For "p>" the "p" brings Next to 1, and ">" brings it to 2, the length, which ends the typing
    // over; a second ">" is then typed as usual.
    if (++over.Next == over.Text.size()) over = {};
    return true;
}

bool TFormCompletion::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_.EditorView()) return false;
    // Asked before the list is, since an end tag is typed over with no list showing. A key taken
    // here does not reach the editor, so text and caret stay put.
    if (event->type() == QEvent::KeyPress && typeOver(*static_cast<QKeyEvent*>(event))) return true;
    if (!ListShown()) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys of the numeric pad count as plain ones. With Shift, Ctrl or Alt the key keeps
            // its meaning in the editor, such as selecting with Shift+Down.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            switch (key->key()) {
                case Qt::Key_Up: list_->MoveCurrent(-1); return true;
                case Qt::Key_Down: list_->MoveCurrent(1); return true;
                case Qt::Key_PageUp: list_->MoveCurrent(-list_->VisibleRows()); return true;
                case Qt::Key_PageDown: list_->MoveCurrent(list_->VisibleRows()); return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Tab: accept(list_->CurrentRow()); return true;
                case Qt::Key_Escape: close(); return true;
                default: return false;
            }
        }
        // The list closes, but the event still goes on to the editor.
        case QEvent::FocusOut:
        case QEvent::Wheel:
        case QEvent::Resize:
        case QEvent::MouseButtonPress: close(); return false;
        default: return false;
    }
}

}  // namespace tovu
