// The main window's find and replace.
#include "FormSearch.h"

#include "DialogHost.h"
#include "FindDialogs.h"
#include "FrameText.h"
#include "MemoSearchEditor.h"
#include "QtText.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "WindowStatus.h"
#include "ztMemoWidget.h"
#include "ztQtCodePage.h"
#include "ztSyntaxMemo.h"
#include "ztUndoList.h"

#include <functional>
#include <optional>
#include <utility>

namespace tovu {

namespace {

// Opens the find and replace dialogs and carries out their searches in the editor. The dialogs'
// buttons come back through the window's commands by handler name, and the destructor clears the
// names the constructor connected. Each search is built afresh from the dialog's fields and the
// document's codec, then run over an adapter of the memo. Replacing all also holds the editor's
// events and gathers its changes into one undo step. A search that finds nothing ends in the
// status line.
constexpr authoring::THandlerName kHandlers[] = {"FindMIClick", "ReplaceMIClick", "FindDialog1Find",
                                                 "ReplaceDialog1Find", "ReplaceDialog1Replace"};

constexpr std::string_view kTextNotFound = "Текст не найден";

// The window's boxes for replacing all, over its parent window.
class TFormReplaceBoxes final : public authoring::TReplaceBoxes {
public:
    TFormReplaceBoxes(TDialogHost& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    // Only Yes answers true; No, or any other way the box ends, counts as a refusal. BeforeBox
    // goes first so that the window is up to date before the box covers it.
    bool Confirm(const std::string& message) override {
        BeforeBox();
        return dialogs_.MessageDlgEx(parent_, ToQString(message), TMsgDlgType::Confirmation, mbYes | mbNo) == mbYes;
    }
    void Inform(const std::string& message) override {
        BeforeBox();
        dialogs_.MessageDlgEx(parent_, ToQString(message), TMsgDlgType::Information, mbOK);
    }

    // Runs before each box, while the window looks on.
    std::function<void()> BeforeBox = [] {};

private:
    TDialogHost& dialogs_;
    QWidget* parent_;
};

// The editor, noting whether anything was replaced.
class TReplacingEditor final : public authoring::TSearchEditor {
public:
    explicit TReplacingEditor(zt::TztCustomMemo& memo) : memo_(memo) {}

    bool FindText(const std::string& text, bool down, bool matchCase) override {
        return memo_.FindText(text, down, matchCase);
    }
    [[nodiscard]] std::string SelectedText() const override { return memo_.SelectedText(); }
    // Notes the call itself, so a replacement equal to the old text counts as well.
    // ReplaceDialog1Replace reads the flag once the run is over.
    void ReplaceSelection(const std::string& text) override {
        memo_.ReplaceSelection(text);
        Replaced = true;
    }
    [[nodiscard]] bool CaretAtStart() const override { return memo_.CaretAtStart(); }
    void MoveToStart() override { memo_.MoveToStart(); }

    // Never goes back to false: one object serves one press of the button.
    bool Replaced = false;

private:
    authoring::TMemoSearchEditor memo_;
};

// While it lives the window does not follow the editor's caret, selection and undo history; at
// its end it catches up once. Replacing all moves each of them a few times per occurrence, and
// the status line and the Cut, Copy, Undo and Redo commands need only where they end.
class TEditorEventsHeld {
public:
    // Each handler is moved out and an empty one left in its place, so the memo has nothing to
    // call from here on. The editor must outlive this object.
    explicit TEditorEventsHeld(zt::TztCustomMemo& editor)
        : editor_(editor),
          moveCursor_(std::exchange(editor.OnMoveCursor, {})),
          selectionChange_(std::exchange(editor.OnSelectionChange, {})),
          undoChange_(std::exchange(editor.OnUndoChange, {})) {}
    // The handlers go back first and Notify is then given the editor's own, because the members
    // have been moved from and can no longer be relied on.
    ~TEditorEventsHeld() {
        editor_.OnMoveCursor = std::move(moveCursor_);
        editor_.OnSelectionChange = std::move(selectionChange_);
        editor_.OnUndoChange = std::move(undoChange_);
        Notify(editor_, editor_.OnMoveCursor, editor_.OnSelectionChange, editor_.OnUndoChange);
    }
    // The window catches up with the editor once, the events still held: a box is about to be
    // read over it.
    void CatchUp() const { Notify(editor_, moveCursor_, selectionChange_, undoChange_); }
    TEditorEventsHeld(const TEditorEventsHeld&) = delete;
    TEditorEventsHeld& operator=(const TEditorEventsHeld&) = delete;

private:
    // A handler may never have been set, so each is tested before its call. The undo handler gets
    // CanUndo and CanRedo as they are now, not as they were at the last change held back.
    static void Notify(zt::TztCustomMemo& editor, const zt::TztCustomMemo::TNotifyEvent& moveCursor,
                       const zt::TztCustomMemo::TNotifyEvent& selectionChange,
                       const zt::TztCustomMemo::TUndoChangeEvent& undoChange) {
        if (moveCursor) moveCursor(editor);
        if (selectionChange) selectionChange(editor);
        if (undoChange) undoChange(editor, editor.CanUndo(), editor.CanRedo());
    }

    zt::TztCustomMemo& editor_;
    zt::TztCustomMemo::TNotifyEvent moveCursor_;
    zt::TztCustomMemo::TNotifyEvent selectionChange_;
    zt::TztCustomMemo::TUndoChangeEvent undoChange_;
};

}  // namespace

TFormSearch::TFormSearch(const TWindowParts& window)
    : window_(window.Window),
      commands_(window.Commands),
      editor_(window.Editor),
      status_(window.Status),
      dialogs_(window.Dialogs),
      windowAlive_(&window.Window) {
    // These lambdas capture this, so each name connected here must also stand in kHandlers; one
    // left out would still lead to this object after its end.
    commands_.ConnectHandler("FindMIClick", [this](QObject*) { FindMIClick(); });
    commands_.ConnectHandler("ReplaceMIClick", [this](QObject*) { ReplaceMIClick(); });
    commands_.ConnectHandler("FindDialog1Find", [this](QObject*) { FindDialog1Find(); });
    commands_.ConnectHandler("ReplaceDialog1Find", [this](QObject*) { ReplaceDialog1Find(); });
    commands_.ConnectHandler("ReplaceDialog1Replace", [this](QObject*) { ReplaceDialog1Replace(); });
}

TFormSearch::~TFormSearch() {
    // With the window gone, its commands may be gone too and its child dialogs are already
    // deleted, so nothing here may be touched. Otherwise the handlers are cleared before the
    // dialogs go; deleting a dialog never opened does nothing.
    if (windowAlive_ == nullptr) return;
    for (const authoring::THandlerName name : kHandlers) commands_.ConnectHandler(name, {});
    delete findDialog_;
    delete replaceDialog_;
}

// The dialog is made once and kept, so later openings show the same object. Its button runs the
// handler by name, with the dialog as sender.
void TFormSearch::FindMIClick() {
    if (findDialog_ == nullptr) {
        findDialog_ = new TFindDialog(&window_);
        findDialog_->OnFind = [this] { commands_.RunHandler("FindDialog1Find", findDialog_); };
    }
    findDialog_->Execute();
}

void TFormSearch::ReplaceMIClick() {
    if (replaceDialog_ == nullptr) {
        replaceDialog_ = new TReplaceDialog(&window_);
        replaceDialog_->OnFind = [this] { commands_.RunHandler("ReplaceDialog1Find", replaceDialog_); };
        replaceDialog_->OnReplace = [this] { commands_.RunHandler("ReplaceDialog1Replace", replaceDialog_); };
    }
    replaceDialog_->Execute();
}

// The codec is read at every search because the dialog is modeless and the document under it may
// have changed since it opened. The typed text is turned into that document's encoding before it
// is compared.
authoring::TSearch TFormSearch::SearchOf(const TFindDialog& dialog) const {
    const utf8::TDocumentCodec codec = editor_.EditorView()->Codec();
    return {zt::qt::ToDocumentText(dialog.FindText(), codec.Utf8, codec.Mode), dialog.MatchCase(), dialog.SearchDown(),
            codec.Utf8};
}

// The direction is fixed to down here, where the find dialog lets the user choose it.
authoring::TSearch TFormSearch::SearchOf(const TReplaceDialog& dialog) const {
    const utf8::TDocumentCodec codec = editor_.EditorView()->Codec();
    return {zt::qt::ToDocumentText(dialog.FindText(), codec.Utf8, codec.Mode), dialog.MatchCase(), true, codec.Utf8};
}

void TFormSearch::FindDialog1Find() {
    // The handler can be run by its name before the dialog was ever opened.
    if (findDialog_ == nullptr) return;
    authoring::TMemoSearchEditor editor(editor_.Editor());
    ShowResult(authoring::FindNext(editor, SearchOf(*findDialog_)));
}

void TFormSearch::ReplaceDialog1Find() {
    if (replaceDialog_ == nullptr) return;
    authoring::TMemoSearchEditor editor(editor_.Editor());
    ShowResult(authoring::FindNext(editor, SearchOf(*replaceDialog_)));
}

// Replaces one occurrence or all of them, as the dialog says. Both the search text and the
// replacement are converted with the document's codec before they reach the editor.
void TFormSearch::ReplaceDialog1Replace() {
    if (replaceDialog_ == nullptr) return;
    TReplacingEditor editor(editor_.Editor());
    TFormReplaceBoxes boxes(dialogs_, &window_);
    const utf8::TDocumentCodec codec = editor_.EditorView()->Codec();
    const std::string replaceText = zt::qt::ToDocumentText(replaceDialog_->ReplaceText(), codec.Utf8, codec.Mode);
    const bool all = replaceDialog_->ReplaceAll();
    // Stays empty for a single replacement, whose events reach the window as usual.
    std::optional<TEditorEventsHeld> held;
    // Replacing everything, both passes, is one step of the history.
    std::optional<zt::TUndoGroup> oneStep;
    if (all) {
        held.emplace(editor_.Editor());
        oneStep.emplace(editor_.Editor().UndoList());
    }
    // Takes held by reference, so it sees the state at the moment a box opens: with all chosen the
    // window catches up, otherwise nothing happens.
    boxes.BeforeBox = [&held] {
        if (held) held->CatchUp();
    };
    const authoring::TSearchResult result =
        authoring::Replace(editor, boxes, SearchOf(*replaceDialog_), replaceText, all);
    // The undo group closes before the events return, so the closing notification reads CanUndo
    // and CanRedo with the finished step in place.
    oneStep.reset();
    held.reset();
    // The editor took the focus with the replacement: its window comes to the front, the dialog
    // stays open.
    if (editor.Replaced) {
        window_.activateWindow();
        editor_.EditorView()->setFocus();
    }
    // Comes after held is released, since the caret handler run there could write over the
    // message.
    ShowResult(result);
}

void TFormSearch::ShowResult(authoring::TSearchResult result) {
    if (result != authoring::TSearchResult::NotFound) return;
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    // The caret's position stays readable, with the message four spaces after it.
    status_.ShowPositionText(CaretPositionText(editor.CaretLine(), editor.CaretColumn()) + "    " +
                             std::string(kTextNotFound));
}

}  // namespace tovu
