// The program's icon: a page with a folded corner and a tag on it, as the icon theme has it.
#pragma once

#include <QIcon>

namespace tovu {

[[nodiscard]] QIcon ProgramIcon();

}  // namespace tovu
