// The tool bar's button pictures, drawn by the program.
#pragma once

#include <QIcon>

#include <string_view>

namespace tovu {

// The picture of the button of that name (a button of the tool bar table), drawn by the program
// so that every machine shows the same set, theme or none; null for a name that is no button.
[[nodiscard]] QIcon ToolButtonIcon(std::string_view buttonName);

// Draws the button's picture at that size and scale in that mode, for its drawn icon to take when
// first painted instead of drawing it then. Any thread may call it; each picture drawn ahead is
// taken once.
void DrawToolButtonPictureAhead(std::string_view buttonName, const QSize& size, qreal scale, QIcon::Mode mode);

} // namespace tovu
