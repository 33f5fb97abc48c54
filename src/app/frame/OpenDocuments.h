// The documents the window holds open, as the browser pane reads them: what saving would write.
#pragma once

#include <optional>
#include <string>

namespace tovu {

// A document's bytes as saving would write them, and whether they are UTF-8.
struct TDocumentBytes {
    std::string Bytes;
    bool Utf8 = false;
};

class TOpenDocuments {
public:
    virtual ~TOpenDocuments() = default;

    // The open document at path, if a tab holds it with changes not yet saved; none otherwise
    // (the file on disk holds what it would).
    [[nodiscard]] virtual std::optional<TDocumentBytes> UnsavedBytes(const std::string& path) const = 0;
    // The current document, whether saved or not.
    [[nodiscard]] virtual TDocumentBytes CurrentBytes() const = 0;
    // The current document's file, or for an untitled one its tab's name ("Страница1.html"): what
    // tells its kind.
    [[nodiscard]] virtual std::string CurrentName() const = 0;
};

}  // namespace tovu
