// No command of the window is silently dead: every handler the menus, the tool bar, the function
// keys and the window's own events name is connected in the window as the program makes it, and
// the list of handler names holds those and no others.
#include "DocumentsFixture.h"

#include "FormKeys.h"
#include "HandlerNames.h"
#include "MenuTable.h"
#include "ToolbarTable.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tovu::testing {
namespace {

// The handlers of work still to come, one name a line; a name goes when its handler is connected.
const std::set<std::string_view> kPending = {};

// Handlers the window runs by name from its own events: the context menu's opening, the dialogs
// that follow an attribute, the preview on the title bar's double click, the buttons of the find
// and replace dialogs.
const std::set<std::string_view> kRunByName = {
    "PopupMenu1Popup", "FindDialog1Find",   "ReplaceDialog1Find", "ReplaceDialog1Replace",
    "ColorBtnClick",   "InsertPicturePath", "GoBtnClick",
};

// Every handler name and where it was found.
[[nodiscard]] std::map<std::string, std::string> NamedHandlers() {
    std::map<std::string, std::string> handlers;
    for (const authoring::TMenuItem& item : authoring::MenuItems()) {
        if (!item.Handler.empty()) handlers.emplace(item.Handler, "menu item " + std::string(item.Name));
    }
    for (const authoring::TToolButton& button : authoring::ToolButtons())
        handlers.emplace(button.Handler, "button " + std::string(button.Name));
    for (int number = 1; number <= 12; ++number) {
        for (const zt::TShiftState modifiers : {zt::TShiftState::None, zt::TShiftState::Alt}) {
            if (const auto handler = FunctionKeyHandler({zt::FunctionKey(number), modifiers}))
                handlers.emplace(handler->View(), "function key F" + std::to_string(number));
        }
    }
    for (const std::string_view handler : kRunByName) handlers.emplace(handler, "the window's own events");
    return handlers;
}

TEST_F(DocumentsTest, EveryNamedHandlerIsConnectedOrPending) {
    Start();
    const std::map<std::string, std::string> handlers = NamedHandlers();
    for (const auto& [handler, where] : handlers) {
        const std::optional<authoring::THandlerName> name = authoring::THandlerName::Find(handler);
        ASSERT_TRUE(name.has_value()) << handler << " (" << where << ") is not in the list of handler names";
        const bool connected = Form().IsHandlerConnected(*name);
        if (kPending.count(handler) != 0)
            EXPECT_FALSE(connected) << handler << " is connected now: take it off the pending list";
        else
            EXPECT_TRUE(connected) << handler << " (" << where << ") runs nothing";
    }
    for (const std::string_view pending : kPending)
        EXPECT_EQ(handlers.count(std::string(pending)), 1U) << pending << " is named nowhere";
    // The list the code's names are checked against holds no name that nothing runs.
    for (const std::string_view name : authoring::kHandlerNames)
        EXPECT_EQ(handlers.count(std::string(name)), 1U) << name << " is listed, but nothing runs it";
}

}  // namespace
}  // namespace tovu::testing
