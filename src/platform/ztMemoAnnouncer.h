// What the editor widget tells a screen reader while one is active: every change of the text shown
// with the text inserted or removed, the caret's moves, the selection's changes and the switch to
// another document, each as Qt's accessibility event; and the text of the document shown as a
// screen reader counts it (TztCharIndex), kept for each document from the first time it is needed.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ztCharIndex.h"
#include "ztLineWatcher.h"

class QWidget;

namespace zt {
class TztCustomMemo;
class TztTextDocument;
}  // namespace zt

class TztMemoAnnouncer {
public:
    // The events are the widget's; the control is the one it shows.
    TztMemoAnnouncer(QWidget& widget, zt::TztCustomMemo& memo);
    ~TztMemoAnnouncer();
    TztMemoAnnouncer(const TztMemoAnnouncer&) = delete;
    TztMemoAnnouncer& operator=(const TztMemoAnnouncer&) = delete;

    // The document shown, counted.
    [[nodiscard]] const zt::TztCharIndex& Text();
    // Bytes of the document shown as the toolkit's text.
    [[nodiscard]] QString ToQString(std::string_view bytes) const;
    // An offset as the toolkit's interfaces take it.
    [[nodiscard]] static int ToInt(std::int64_t offset) noexcept;

    // The control told its host of a change of the text it shows, or of the end of an operation.
    void TextChanged(const zt::TTextChange& change);
    void ViewChanged();

private:
    [[nodiscard]] zt::TztCharIndex& indexOf(zt::TztTextDocument& document);
    void send(class QAccessibleEvent& event);

    QWidget& widget_;
    zt::TztCustomMemo& memo_;
    std::vector<std::unique_ptr<zt::TztCharIndex>> indexes_;
    // What the screen reader was told last: the document, the caret's offset, the selection's.
    const zt::TztTextDocument* told_ = nullptr;
    std::int64_t caret_ = -1;
    std::int64_t selStart_ = -1;
    std::int64_t selEnd_ = -1;
};
