// The main window's authoring commands: the tag, attribute, entity and CSS items, the value
// submenus, and the values the editor's context menu offers for the attribute at the caret.
#pragma once

#include "HandlerNames.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <string_view>
#include <vector>

namespace authoring {
struct TMenuItem;
}

namespace tovu {

class TWindowCommands;
class TWindowEditor;
struct TWindowParts;

class TFormAuthoring final : public QObject {
public:
    // How many values the context menu offers at most, in the slots List1MI .. List10MI.
    static constexpr int ValueSlotCount = 10;
    // The name of value slot k (0 to 9).
    [[nodiscard]] static std::string ValueSlotName(int slot);

    // Connects the commands to the window by their handlers' names.
    explicit TFormAuthoring(const TWindowParts& window);
    ~TFormAuthoring() override;
    TFormAuthoring(const TFormAuthoring&) = delete;
    TFormAuthoring& operator=(const TFormAuthoring&) = delete;

    // Replaces the selection with what the handler composes from the chosen item (the sender's
    // caption, and its submenu's) and the selection, in one step of the history; then runs the
    // dialog that fills an empty colour or picture value.
    void InsertItem(authoring::THandlerName handler, QObject* sender);

    // The context menu is opening: the paste items follow the clipboard, and the value slots and
    // their separator show the values for the attribute at the caret.
    void PopupMenu1Popup();
    // Opens the context menu below the caret, as the menu key and Shift+F10 ask for it.
    void PopupAtCaret();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The caption the item shows: a value slot's is the value last put there.
    [[nodiscard]] std::string_view CaptionOf(const authoring::TMenuItem& item) const;

    TWindowCommands& commands_;
    TWindowEditor& editor_;
    QPointer<QObject> window_;
    // What the value slots show, UTF-8; slot k is the item ValueSlotName(k).
    std::vector<std::string> values_;
};

}  // namespace tovu
