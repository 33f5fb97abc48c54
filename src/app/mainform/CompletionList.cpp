// The list the completion shows under the word being typed.
#include "CompletionList.h"

#include "QtText.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace tovu {

namespace {

// Draws and places a popup list of names with grey captions inside its parent widget.
// TCompletionList::ShowItems hands the items to TCompletionModel, which keeps them as Qt strings;
// the view then has TItemDelegate paint each row, taking the name from the display role and the
// caption from kCaptionRole. The width and row height measured when the list opens are kept in the
// list and reused until it opens again. A mouse click leaves as the Chosen signal with the row
// number, while the owner moves the current row through MoveCurrent.
constexpr int kCaptionRole = Qt::UserRole;
constexpr int kMargin = 6;
constexpr int kMaxWidth = 520;

// A row: the name, then the meaning in grey after a gap. The texts are laid out once and kept, so
// that the rows shown again as the learner types cost no text layout.
class TItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style paints only the background and the selection; both texts are then drawn by hand
    // over them. Whatever changes the painter's pen stays between save and restore, as the view
    // uses the same painter for the next row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        // With the text left in, the style would draw the name too, under the one drawn below.
        row.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QRect text = option.rect.adjusted(kMargin, 0, -kMargin, 0);
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const TLaidOut& name = laidOut(index.data(Qt::DisplayRole).toString(), option.fontMetrics, text.width());
        // Centres the line in the row: a 20 pixel row with a 16 pixel font starts the text 2
        // pixels down.
        const int top = text.top() + (text.height() - option.fontMetrics.height()) / 2;
        painter->drawStaticText(text.left(), top, name.Text);
        const QString caption = index.data(kCaptionRole).toString();
        // What the name and a gap of 12 pixels leave for the caption: 300 pixels with a name of 80
        // leave 208. A name that takes up nearly the whole row leaves nothing, and the caption is
        // skipped.
        const int rest = text.width() - name.Width - 2 * kMargin;
        if (!caption.isEmpty() && rest > 0) {
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(0x70, 0x70, 0x70));
            painter->drawStaticText(text.left() + name.Width + 2 * kMargin, top,
                                    laidOut(caption, option.fontMetrics, rest).Text);
        }
        painter->restore();
    }

private:
    struct TLaidOut {
        QStaticText Text;
        int Width = 0;
    };

    // The text cut to width with "…" where it is wider, laid out.
    const TLaidOut& laidOut(const QString& text, const QFontMetrics& metrics, int width) const {
        // The width is part of the key because the same text is cut differently at another width.
        const QString key = text + QChar(u'\x1f') + QString::number(width);
        auto at = cache_.find(key);
        if (at == cache_.end()) {
            const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
            QStaticText laid(shown);
            // Without this Qt guesses the format, and a name that looks like markup would be
            // rendered as such.
            laid.setTextFormat(Qt::PlainText);
            at = cache_.insert(key, {laid, metrics.horizontalAdvance(shown)});
        }
        return *at;
    }

    // Mutable, as paint is const and fills it.
    mutable QHash<QString, TLaidOut> cache_;
};

}  // namespace

// The items the list shows, replaced as a whole at each key: one reset of the view, not a row
// inserted at a time.
class TCompletionModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The reset also makes the view drop its current row, so ShowItems chooses one again
    // afterwards.
    void Set(const std::vector<authoring::TCompletionItem>& items) {
        beginResetModel();
        rows_.clear();
        rows_.reserve(items.size());
        for (const authoring::TCompletionItem& item : items)
            rows_.push_back({ToQString(item.Text), ToQString(item.Caption)});
        endResetModel();
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
        const auto& [text, caption] = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return text;
        if (role == kCaptionRole || role == Qt::AccessibleDescriptionRole) return caption;
        return {};
    }

    // The row is not checked; it must lie between 0 and rowCount() - 1.
    [[nodiscard]] const std::pair<QString, QString>& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::pair<QString, QString>> rows_;
};

TCompletionList::TCompletionList(QWidget* parent) : QListView(parent), model_(new TCompletionModel(this)) {
    setModel(model_);
    setObjectName(QStringLiteral("CompletionList"));
    setAccessibleName(QStringLiteral("Дополнение"));
    // Neither the list nor its viewport accepts the focus, so a click on a row leaves the keys
    // where they were.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view may then measure one row and take the rest to be the same.
    setUniformItemSizes(true);
    setItemDelegate(new TItemDelegate(this));
    setFrameShape(QFrame::Box);
    hide();
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit Chosen(index.row()); });
}

void TCompletionList::ShowItems(const std::vector<authoring::TCompletionItem>& items, const QRect& word, bool opening) {
    model_->Set(items);
    const QFontMetrics metrics(font());
    if (opening) {
        // Starts from zero so that a list opened with short items does not keep the width of an
        // earlier one.
        width_ = 0;
        for (int i = 0; i < model_->rowCount(); ++i) {
            const auto& [text, caption] = model_->Row(i);
            width_ = std::max(width_, metrics.horizontalAdvance(text) + metrics.horizontalAdvance(caption));
        }
    }
    setCurrentIndex(model_->index(0));
    const int width = width_;
    // For an empty list the size hint is -1, and the font's height stands in for it.
    if (opening) rowHeight_ = std::max(sizeHintForRow(0), metrics.height());
    const int rowHeight = rowHeight_;
    const int rows = std::min(static_cast<int>(items.size()), kMaxRows);
    const int frame = 2 * frameWidth();
    const int scroll = static_cast<int>(items.size()) > kMaxRows ? verticalScrollBar()->sizeHint().width() : 0;
    const QWidget* area = parentWidget();
    // The four margins are one at each side and two between name and caption. Texts of 200 pixels
    // with a frame of 2 and no scroll bar give 226; kMaxWidth and the parent's width are the upper
    // limits.
    const int shownWidth = std::min(width + 4 * kMargin + frame + scroll, std::min(kMaxWidth, area->width()));
    const int shownHeight = rows * rowHeight + frame;
    QPoint at = word.bottomLeft() + QPoint(0, 1);
    // Goes above only when the list overflows below and fits above. In a parent 400 high, a word
    // from 380 to 395 and a list 182 high, 396 + 182 is too much, so the list starts at 198. Where
    // neither side has room it stays below.
    if (at.y() + shownHeight > area->height() && word.top() - shownHeight >= 0) at.setY(word.top() - shownHeight);
    // Shifts the list left until its right edge is inside: at 450 in a parent of 600, a list 300
    // wide moves to 300.
    at.setX(std::clamp(at.x(), 0, std::max(area->width() - shownWidth, 0)));
    setGeometry(QRect(at, QSize(shownWidth, shownHeight)));
    show();
    raise();
}

void TCompletionList::MoveCurrent(int rows) {
    // An empty list would give the clamp below an upper bound of -1, under its lower one.
    if (Count() == 0) return;
    setCurrentIndex(model_->index(std::clamp(CurrentRow() + rows, 0, Count() - 1)));
}

int TCompletionList::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int TCompletionList::Count() const noexcept { return model_->rowCount(); }

int TCompletionList::VisibleRows() const noexcept { return std::min(Count(), kMaxRows); }

}  // namespace tovu
