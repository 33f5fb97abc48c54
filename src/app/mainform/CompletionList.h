// The list the completion shows under the word being typed: each item's name and, in grey, its
// Russian meaning. It never takes the focus; the editor keeps the keys.
#pragma once

#include "Completion.h"

#include <QListView>

#include <vector>

namespace tovu {

class TCompletionModel;

class TCompletionList final : public QListView {
    Q_OBJECT
public:
    explicit TCompletionList(QWidget* parent);

    // Shows the items at the word whose first character's cell is `word` (in the parent's
    // pixels): below it where there is room in the parent, above it otherwise. The first item
    // is the current one. Opening, the list takes the width its items need; narrowed, it keeps
    // it, so that it does not jump as the learner types (and no text is measured on a key).
    void ShowItems(const std::vector<authoring::TCompletionItem>& items, const QRect& word, bool opening);

    // The current item, moved by rows (a page of rows for PageUp and PageDown), kept in the list.
    void MoveCurrent(int rows);
    [[nodiscard]] int CurrentRow() const;
    [[nodiscard]] int Count() const noexcept;
    [[nodiscard]] int VisibleRows() const noexcept;

    // The item chosen with the mouse.
    Q_SIGNAL void Chosen(int row);

private:
    static constexpr int kMaxRows = 10;
    TCompletionModel* model_;
    int width_ = 0;
    int rowHeight_ = 0;
};

}  // namespace tovu
