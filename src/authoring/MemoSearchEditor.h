// The editor control as searching and replacing use it.
#pragma once

#include "FindReplace.h"

namespace zt {
class TztCustomMemo;
}

namespace authoring {

class TMemoSearchEditor final : public TSearchEditor {
public:
    explicit TMemoSearchEditor(zt::TztCustomMemo& memo) noexcept : memo_(memo) {}

    bool FindText(const std::string& text, bool down, bool matchCase) override;
    [[nodiscard]] std::string SelectedText() const override;
    // Through InsertSnippet, which also gives the editor the keyboard focus.
    void ReplaceSelection(const std::string& text) override;
    [[nodiscard]] bool CaretAtStart() const override;
    void MoveToStart() override;

private:
    zt::TztCustomMemo& memo_;
};

}  // namespace authoring
