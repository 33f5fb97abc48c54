// The names of the window's command handlers, checked when the code that names one is compiled.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace authoring {

// Every handler the menu table and the tool bar run (the menu table's order, then the tool bar's
// own), then those the window runs from its own events: the editor's context menu opening, the
// dialog that follows a picture's attribute, the buttons of the find and replace dialogs. The
// tables are checked against this list where they are defined.
inline constexpr std::string_view kHandlerNames[] = {
    "NewBtnClick",       "NewNormalMIClick", "NewHTTMIClick",      "NewCSSFileMIClick",
    "NewFrameMIClick",   "OpenBtnClick",     "SaveBtnClick",       "SaveAsBtnClick",
    "CloseBtnClick",     "BrowserBtnClick",  "FontMIClick",        "ToolsMIClick",
    "FileName5Click",    "ExitMIClick",      "UndoBtnClick",       "RedoBtnClick",
    "CutBtnClick",       "CopyBtnClick",     "PasteBtnClick",      "SelectAllClick",
    "FindMIClick",       "ReplaceMIClick",   "PairedTagClick",     "PairedTagInLineClick",
    "SingleTagClick",    "AttributeClick",   "CheckPageClick",     "NextHintClick",
    "PrevHintClick",     "ToUtf8Click",      "right1Click",        "nbsp1Click",
    "IDClassClick",      "AnchorBtnClick",   "ImgBtnClick",        "InsertCSSPropertyClick",
    "InsertPureClick",   "aactive1Click",    "HelpMIClick",        "List10MIClick",
    "Win2BtnClick",      "Win1BtnClick",     "ColorBtnClick",      "GoBtnClick",
    "BackBtnClick",      "ForwardBtnClick",  "LiveBtnClick",       "PopupMenu1Popup",
    "InsertPicturePath", "FindDialog1Find",  "ReplaceDialog1Find", "ReplaceDialog1Replace",
};

[[nodiscard]] constexpr bool IsHandlerName(std::string_view name) noexcept {
    return std::find(std::begin(kHandlerNames), std::end(kHandlerNames), name) != std::end(kHandlerNames);
}

// One of kHandlerNames. Written in the code, a name is checked as it is compiled: a name that is
// no handler's does not build.
class THandlerName {
public:
    consteval THandlerName(const char* name) : THandlerName(std::string_view(name)) {}
    consteval THandlerName(std::string_view name) : name_(name) {
        // Not a constant expression, so the build stops here: the name is no handler's.
        if (!IsHandlerName(name)) throw "no handler of the menus, the tool bar or the window's events has this name";
    }

    // A name read while the program runs (a table's, an action's); nullopt for one that is no
    // handler's.
    [[nodiscard]] static constexpr std::optional<THandlerName> Find(std::string_view name) noexcept {
        const auto* found = std::find(std::begin(kHandlerNames), std::end(kHandlerNames), name);
        if (found == std::end(kHandlerNames)) return std::nullopt;
        return THandlerName(*found, TFound{});
    }

    [[nodiscard]] constexpr std::string_view View() const noexcept { return name_; }
    friend constexpr bool operator==(THandlerName, THandlerName) noexcept = default;

private:
    struct TFound {};
    constexpr THandlerName(std::string_view name, TFound) noexcept : name_(name) {}

    std::string_view name_;
};

}  // namespace authoring
