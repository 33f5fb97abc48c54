// The editor's context menu: the values it offers for the attribute at the caret, filled each
// time it opens, and its opening from the keyboard.
#include "FormAuthoring.h"

#include "AttributeValues.h"
#include "QtText.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <span>

namespace tovu {

namespace {

constexpr std::string_view kValueSeparator = "ListBreak";

// A caption in access-key notation that shows text as it is.
[[nodiscard]] QString ShownAsIs(std::string_view text) {
    QString caption = ToQString(text);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

[[nodiscard]] bool OpensContextMenu(const QKeyEvent& key) noexcept {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

std::string TFormAuthoring::ValueSlotName(int slot) { return "List" + std::to_string(slot + 1) + "MI"; }

void TFormAuthoring::PopupMenu1Popup() {
    commands_.UpdatePasteCommands();
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const zt::TztMemoStrings& lines = editor.Lines();
    const int caretLine = editor.CaretLine();
    const std::string_view line = caretLine < lines.Count() ? std::string_view(lines[caretLine]) : std::string_view();
    const std::string attribute = authoring::AttributeAtCaret(line, editor.CaretCol());
    std::span<const std::string_view> values;
    // Without an attribute nothing is offered, and the tag need not be looked for.
    if (!attribute.empty()) {
        const authoring::TLineSource source{lines.Count(), [&lines](int i) { return std::string_view(lines[i]); }};
        values = authoring::AttributeValues(attribute, authoring::TagAtCaret(source, caretLine, editor.CaretCol()));
    }
    commands_.SetVisible(kValueSeparator, !values.empty());
    values_.assign(values.begin(), values.begin() + std::min<std::size_t>(values.size(), ValueSlotCount));
    for (int slot = 0; slot < ValueSlotCount; ++slot) {
        const std::string name = ValueSlotName(slot);
        const bool shown = static_cast<std::size_t>(slot) < values_.size();
        if (shown) commands_.SetCaption(name, ShownAsIs(values_[static_cast<std::size_t>(slot)]));
        commands_.SetVisible(name, shown);
    }
}

void TFormAuthoring::PopupAtCaret() {
    TztMemoWidget* view = editor_.EditorView();
    const QRect caret = view->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = view->rect().contains(caret.bottomLeft()) ? caret.bottomLeft() : view->rect().center();
    commands_.PopUpEditorMenu(view->mapToGlobal(at));
}

bool TFormAuthoring::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_.EditorView()) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!OpensContextMenu(*static_cast<QKeyEvent*>(event))) return false;
            PopupAtCaret();
            return true;
        case QEvent::ContextMenu:
            // The keyboard's request (the platform sends one for the menu key) opens at the caret;
            // the mouse's goes on to the window, which opens the menu at the pointer.
            if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) return false;
            PopupAtCaret();
            return true;
        default: return false;
    }
}

}  // namespace tovu
