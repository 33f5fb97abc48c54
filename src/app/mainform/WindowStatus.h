// What the main window shows of the current document's state: its caption, the modified mark,
// the caret's position line and the hint for the caret's line.
#pragma once

#include <string>

class QString;

namespace tovu {

class TWindowStatus {
public:
    virtual void ShowCaption(const std::string& caption) = 0;
    // "*" beside the caret's position while the current document has changes not saved.
    virtual void ShowModified(bool modified) = 0;
    // The caret's position line, with what a command adds to it ("not found").
    virtual void ShowPositionText(const std::string& text) = 0;
    // The page check's hint for the caret's line; empty for none.
    virtual void ShowHint(const QString& hint) = 0;
    [[nodiscard]] virtual bool ShowsHint() const = 0;

protected:
    ~TWindowStatus() = default;
};

}  // namespace tovu
