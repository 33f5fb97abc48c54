// The editor widget as a screen reader reads and edits it: an editable multi-line text named by
// the widget's accessible name, its text by characters, words and lines around an offset, the
// caret, the selection, the character at a point and the rectangle of a character. Offsets are
// characters as the caret steps over them (TztCharIndex), each line break one.
#pragma once

#include <QAccessibleWidget>

class TztMemoWidget;

class TztMemoAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TztMemoAccessible(TztMemoWidget* widget);

    // Made by Qt for every editor widget once installed.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;

    // --- the text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    // In screen coordinates; a line break's rectangle is the cell after its line's last character.
    [[nodiscard]] QRect characterRect(int offset) const override;
    // -1 outside the text area and below the last line; past a line's end, the line's end.
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    // Scrolls as the scroll bars do, the caret kept in the view.
    void scrollToSubstring(int startIndex, int endIndex) override;
    // The text carries no attributes a screen reader reads: one run, the whole text.
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // --- editing, each one step of the history; nothing in a read-only editor
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] TztMemoWidget& editor() const;
    // The range [start, end) selected, the caret at its end.
    void select(int start, int end);
};
