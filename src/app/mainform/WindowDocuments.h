// What the main window asks of its documents: the current one's name and encoding, and the
// close sequence.
#pragma once

#include <string>

namespace tovu {

class TWindowDocuments {
public:
    [[nodiscard]] virtual std::string PageFileName() const = 0;
    [[nodiscard]] virtual bool IsUtf8() const noexcept = 0;
    [[nodiscard]] virtual bool IsUtf16() const noexcept = 0;
    // The current tab's caption, or its file's name without tabs; empty without documents.
    [[nodiscard]] virtual std::string CurrentName() const = 0;
    virtual void UpdateCaption() = 0;

    // Asked before the window closes; false keeps it open.
    [[nodiscard]] virtual bool FormCloseQuery() = 0;
    // Runs once the window is closing, after the question was answered yes.
    virtual void FormClose() = 0;
    // Writes the whole settings store; run after the font was changed. A failure throws.
    virtual void SaveSettings() = 0;

protected:
    ~TWindowDocuments() = default;
};

}  // namespace tovu
