// The program's icon, drawn by the program: a page with a folded corner and a tag on it.
#pragma once

#include <QIcon>

namespace tovu {

[[nodiscard]] QIcon ProgramIcon();

}  // namespace tovu
