// The tool bar's button pictures: the icon theme's where it has one, drawn ones otherwise.
#pragma once

#include <QIcon>

#include <string_view>

namespace tovu {

// The picture of the button of that name (a button of the tool bar table). A theme icon is used
// when the desktop's icon theme has it; every button also has a drawn picture, so a machine
// without an icon theme shows them all.
[[nodiscard]] QIcon ToolButtonIcon(std::string_view buttonName);

// Looks every button's picture up in the icon theme now (the first lookup reads the theme's index,
// some milliseconds): making the tool bar afterwards finds the answers ready.
void LookUpToolButtonIcons();

// Draws the button's picture at that size and scale, enabled and disabled, for its drawn icon to
// take when first painted instead of drawing it then. Any thread may call it; each picture drawn
// ahead is taken once.
void DrawToolButtonPictureAhead(std::string_view buttonName, const QSize& size, qreal scale);

// The drawn picture alone; null for a name that is no button.
[[nodiscard]] QIcon DrawnToolButtonIcon(std::string_view buttonName);

} // namespace tovu
