// The tool bar's button pictures, drawn by the program.
#pragma once

#include <QIcon>

#include <string_view>

namespace tovu {

// The picture of the button of that name (a button of the tool bar table), drawn by the program
// so that every machine shows the same set, theme or none; null for a name that is no button.
[[nodiscard]] QIcon ToolButtonIcon(std::string_view buttonName);

}  // namespace tovu
