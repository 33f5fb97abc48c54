// What the main window's parts read of the current document: its file, its encoding and its kind.
#pragma once

#include "PageKind.h"

#include <string>

namespace tovu {

class TWindowDocuments;

class TCurrentPage {
public:
    // The documents that hold the current one attach themselves (nullptr detaches them). Without
    // them the page is untitled and in the code page, and the window closes without a question.
    virtual void AttachDocuments(TWindowDocuments* documents) noexcept = 0;

    // The current document's file; empty for an untitled one.
    [[nodiscard]] virtual std::string PageFileName() const = 0;
    [[nodiscard]] virtual bool IsUtf8() const noexcept = 0;
    // A UTF-16 file, written back in UTF-16.
    [[nodiscard]] virtual bool IsUtf16() const noexcept = 0;
    // What the current document holds, as its name tells: a page or a style sheet.
    [[nodiscard]] virtual authoring::TPageKind PageKind() const = 0;
    // The caption shown again, after a command changed what it tells (the encoding).
    virtual void UpdateCaption() = 0;

protected:
    ~TCurrentPage() = default;
};

}  // namespace tovu
