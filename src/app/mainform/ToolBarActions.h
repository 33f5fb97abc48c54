// The tool bar `Bar` built from the tool bar table: one action per button, toggle groups, pictures.
#pragma once

#include <QString>

#include <map>
#include <string>
#include <string_view>

class QAction;
class QToolBar;

namespace tovu {

inline constexpr int kToolBarHeight = 36;

class TToolBarActions {
public:
    // Adds every button in table order; the close button sits small at the right end.
    void Build(QToolBar& bar);

    // nullptr when no button has that name.
    [[nodiscard]] QAction* Action(std::string_view name) const;

private:
    std::map<std::string, QAction*, std::less<>> actions_;
};

}  // namespace tovu
