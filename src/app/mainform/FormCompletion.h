// The completion as the learner types: the list of elements after "<", of attributes in a start
// tag and of values between its quotes, of CSS properties and their values; the end tag after
// "</". While the list shows, the editor hands it the keys that are for it (Up, Down, PgUp, PgDn,
// Enter, Tab, Escape); every other key reaches the editor as before.
#pragma once

#include "Completion.h"
#include "EditorListener.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class QKeyEvent;
class QWidget;

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TCompletionList;
class TCurrentPage;
class TWindowEditor;
struct TWindowParts;

class TFormCompletion final : public QObject, private TEditorListener {
public:
    explicit TFormCompletion(const TWindowParts& window);
    ~TFormCompletion() override;
    TFormCompletion(const TFormCompletion&) = delete;
    TFormCompletion& operator=(const TFormCompletion&) = delete;

    [[nodiscard]] bool ListShown() const;
    [[nodiscard]] TCompletionList& List() const noexcept { return *list_; }
    // What the list offers now, and what it would complete.
    [[nodiscard]] const std::vector<authoring::TCompletionItem>& Items() const noexcept { return items_; }
    [[nodiscard]] const authoring::TCompletionContext& Context() const noexcept { return context_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorTextChanged() override;
    void EditorCaretMoved() override;
    void EditorDocumentShown() override;
    void EditorSettingsChanged() override;

    [[nodiscard]] bool enabled() const;
    // After a character was typed: what it begins, if anything.
    void typed();
    // The list for the context at the caret, when there is one with items.
    void open();
    // The list narrowed to what is typed now (shown when opening), or closed once the caret left
    // the word or nothing is left to offer.
    void follow(bool opening = false);
    void close();
    void accept(int row);
    // The end tag that "</" begins, put in after it.
    void completeEndTag();
    // A key that goes over what completeEndTag put in; true when it does.
    bool typeOver(const QKeyEvent& key);
    // The word's first cell, in the list's parent's pixels.
    [[nodiscard]] QRect wordCell() const;

    QWidget& window_;
    TWindowEditor& editor_;
    TCurrentPage& page_;
    settings::TAppSettings& settings_;
    QPointer<QObject> windowAlive_;
    TCompletionList* list_ = nullptr;
    authoring::TCompletionContext context_;
    std::vector<authoring::TCompletionItem> items_;
    // The completion's own insertion is under way: its changes move no list.
    bool inserting_ = false;
    // What "</" put in before the caret ("p>"): typed at once after it, the same characters go
    // over it instead of doubling it, so that an end tag typed out in full comes out once.
    struct TTypedOver {
        int Line = -1;
        int Col = 0;
        std::string Text;
        std::size_t Next = 0;
    } typedOver_;
};

}  // namespace tovu
