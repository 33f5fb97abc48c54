// The page check in the window: a page is checked when it is shown and while the learner pauses,
// never on a keystroke itself; its hints are underlined in the text and marked in the gutter, the
// caret line's hint stands in the status line and an underline's under the mouse, F8 and Shift+F8
// go to the next and the previous one. The tag at the caret and the one it pairs with are
// framed; a tag's name under the mouse tells its meaning.
#pragma once

#include "EditorListener.h"
#include "HtmlTags.h"
#include "PageCheck.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TCurrentPage;
class TWindowCommands;
class TWindowEditor;
class TWindowStatus;
struct TWindowParts;

class TFormHints final : public QObject, private TEditorListener {
public:
    explicit TFormHints(const TWindowParts& window);
    ~TFormHints() override;
    TFormHints(const TFormHints&) = delete;
    TFormHints& operator=(const TFormHints&) = delete;

    // The hints of the current document, as its last check found them and moved with its text
    // since; Checked tells whether the text is still what was checked.
    [[nodiscard]] const std::vector<authoring::TPageHint>& Hints() const noexcept { return hints_; }
    [[nodiscard]] bool Checked() const noexcept { return checked_; }
    // Whether a check waits for the learner's pause.
    [[nodiscard]] bool CheckPending() const noexcept { return pause_.isActive(); }

    // The commands: the page checked now, whatever its size; the caret to the next and the
    // previous hint, after a check when the text changed since.
    void CheckPageClick();
    void NextHintClick() { goToHint(1); }
    void PrevHintClick() { goToHint(-1); }
    // «Преобразовать в UTF-8»: a Windows-1251 page's text in UTF-8 and a page's declaration of
    // UTF-8 put in or corrected, one step of the history; saving then writes UTF-8.
    void ToUtf8Click();

    // How long a pause in typing is before the page is checked.
    static constexpr int kPauseMs = 700;
    // A larger page is checked only when asked: its check takes over 10 ms (bench_page_check).
    static constexpr std::size_t kCheckWhileTypingBytes = 512 * 1024;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorTextChanged() override;
    void EditorCaretMoved() override;
    void EditorDocumentShown() override;
    void EditorSettingsChanged() override;

    [[nodiscard]] bool enabled() const;
    // The page's text, lines broken by "\n".
    [[nodiscard]] std::string pageText() const;
    // A check after delayMs, unless the hints are off or the page is larger than is checked
    // without being asked (then none waits).
    void schedule(int delayMs);
    void check();
    void show();
    void clear();
    void showCaretHint();
    void goToHint(int direction);
    // The hint whose underline holds the byte col of line, or nullptr.
    [[nodiscard]] const authoring::TPageHint* hintAt(int line, int col) const;
    // The tag at the caret and its partner framed, when the caret stands in a tag's name.
    void pairTags();
    // What the mouse at (x, y) over the editor shows: a hint's text, or a tag's meaning.
    [[nodiscard]] std::optional<std::string> tipAt(int x, int y) const;

    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TWindowStatus& status_;
    TCurrentPage& page_;
    settings::TAppSettings& settings_;
    QPointer<QObject> window_;
    QTimer pause_;
    QTimer pairing_;
    std::vector<authoring::TPageHint> hints_;
    bool checked_ = false;
    // The page's tags as the pairing last cut them, and whether the text changed since.
    std::string tagText_;
    std::vector<authoring::THtmlTag> tags_;
    bool tagsStale_ = true;
};

}  // namespace tovu
