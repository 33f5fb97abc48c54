// The main window's authoring commands: each composes its snippet from the chosen item's caption
// and the selection and hands it to the editor in one call.
#include "FormAuthoring.h"

#include "AttributeValues.h"
#include "CommandSnippets.h"
#include "MenuTree.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"
#include "ztUndoList.h"

#include <QAction>

namespace tovu {

namespace {

constexpr authoring::THandlerName kPopupHandler = "PopupMenu1Popup";
constexpr authoring::THandlerName kValueItemHandler = "List10MIClick";

// A value chosen from the context menu between quotes that already hold one takes its place:
// that value is selected, so that the insertion replaces it.
void SelectValueToReplace(zt::TztSyntaxMemo& editor) {
    if (!editor.SelectionEmpty() || editor.CaretLine() >= editor.Lines().Count()) return;
    const int col = editor.CaretCol();
    const int length = authoring::QuotedValueAfterCaret(editor.Lines()[editor.CaretLine()], col);
    if (length == 0) return;
    editor.MoveCaret(col + length, editor.CaretLine());
    editor.ExtendSelection();
}

// The handlers of the follow-up dialogs, which the colour and picture work connects.
[[nodiscard]] std::optional<authoring::THandlerName> FollowUpHandler(authoring::TFollowUp followUp) noexcept {
    switch (followUp) {
        case authoring::TFollowUp::Colour: return authoring::THandlerName("ColorBtnClick");
        case authoring::TFollowUp::PicturePath: return authoring::THandlerName("InsertPicturePath");
        case authoring::TFollowUp::None: break;
    }
    return std::nullopt;
}

}  // namespace

TFormAuthoring::TFormAuthoring(const TWindowParts& window)
    : commands_(window.Commands), editor_(window.Editor), window_(&window.Window) {
    for (const authoring::THandlerName handler : authoring::SnippetHandlers())
        commands_.ConnectHandler(handler, [this, handler](QObject* sender) { InsertItem(handler, sender); });
    commands_.ConnectHandler(kPopupHandler, [this](QObject*) { PopupMenu1Popup(); });
    editor_.EditorView()->installEventFilter(this);
}

TFormAuthoring::~TFormAuthoring() {
    // A window that went first took its handlers with it.
    if (window_.isNull()) return;
    for (const authoring::THandlerName handler : authoring::SnippetHandlers()) commands_.ConnectHandler(handler, {});
    commands_.ConnectHandler(kPopupHandler, {});
}

std::string_view TFormAuthoring::CaptionOf(const authoring::TMenuItem& item) const {
    for (std::size_t slot = 0; slot < values_.size(); ++slot) {
        if (item.Name == ValueSlotName(static_cast<int>(slot))) return values_[slot];
    }
    return item.Caption;
}

void TFormAuthoring::InsertItem(authoring::THandlerName handler, QObject* sender) {
    const authoring::TMenuItem* item = commands_.MenuItemOf(sender);
    if (item == nullptr) return;
    const authoring::TMenuItem* parent = authoring::FindMenuItem(item->Parent);
    zt::TztSyntaxMemo& editor = editor_.Editor();
    if (handler == kValueItemHandler) SelectValueToReplace(editor);
    // Captions are UTF-8: the snippet is made in UTF-8 and goes in as typed text does, as it is
    // into a UTF-8 document, into a Windows-1251 one with a character the code page lacks replaced
    // as the document's kind asks.
    const utf8::TDocumentCodec codec = editor_.EditorView()->Codec();
    const std::string selection = codec.ToUtf8(editor.GetSelText());
    const std::optional<authoring::TSnippet> snippet = authoring::ComposeSnippet(
        handler.View(), {CaptionOf(*item), parent != nullptr ? parent->Caption : std::string_view()}, selection);
    if (!snippet) return;
    // The attribute and the value its dialog fills in are one step of the history.
    zt::TUndoGroup oneStep(editor.UndoList());
    editor.InsertSnippet(codec.FromUtf8(snippet->Text));
    if (const std::optional<authoring::THandlerName> followUp = FollowUpHandler(snippet->FollowUp))
        commands_.RunHandler(*followUp, sender);
}

}  // namespace tovu
