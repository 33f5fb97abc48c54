// The list the completion shows under the word being typed.
#include "CompletionList.h"

#include "QtText.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tovu {

namespace {

constexpr int kCaptionRole = Qt::UserRole;
constexpr int kMargin = 6;
constexpr int kMaxWidth = 520;

// A row: the name, then the meaning in grey after a gap.
class TItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString caption = index.data(kCaptionRole).toString();
        row.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QRect text = option.rect.adjusted(kMargin, 0, -kMargin, 0);
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString name = index.data(Qt::DisplayRole).toString();
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, name);
        if (!caption.isEmpty()) {
            const int nameWidth = option.fontMetrics.horizontalAdvance(name) + 2 * kMargin;
            painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(0x70, 0x70, 0x70));
            const QRect rest = text.adjusted(nameWidth, 0, 0, 0);
            painter->drawText(rest, Qt::AlignVCenter | Qt::AlignLeft,
                              option.fontMetrics.elidedText(caption, Qt::ElideRight, rest.width()));
        }
        painter->restore();
    }
};

}  // namespace

TCompletionList::TCompletionList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("CompletionList"));
    setAccessibleName(QStringLiteral("Дополнение"));
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new TItemDelegate(this));
    setFrameShape(QFrame::Box);
    hide();
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Chosen(row(item)); });
}

void TCompletionList::ShowItems(const std::vector<authoring::TCompletionItem>& items, const QRect& word) {
    clear();
    const QFontMetrics metrics(font());
    int width = 0;
    for (const authoring::TCompletionItem& item : items) {
        auto* row = new QListWidgetItem(ToQString(item.Text), this);
        const QString caption = ToQString(item.Caption);
        row->setData(kCaptionRole, caption);
        width = std::max(width, metrics.horizontalAdvance(row->text()) + metrics.horizontalAdvance(caption));
    }
    setCurrentRow(0);
    const int rowHeight = std::max(sizeHintForRow(0), metrics.height());
    const int rows = std::min(static_cast<int>(items.size()), kMaxRows);
    const int frame = 2 * frameWidth();
    const int scroll = static_cast<int>(items.size()) > kMaxRows ? verticalScrollBar()->sizeHint().width() : 0;
    const QWidget* area = parentWidget();
    const int shownWidth = std::min(width + 4 * kMargin + frame + scroll, std::min(kMaxWidth, area->width()));
    const int shownHeight = rows * rowHeight + frame;
    QPoint at = word.bottomLeft() + QPoint(0, 1);
    if (at.y() + shownHeight > area->height() && word.top() - shownHeight >= 0) at.setY(word.top() - shownHeight);
    at.setX(std::clamp(at.x(), 0, std::max(area->width() - shownWidth, 0)));
    setGeometry(QRect(at, QSize(shownWidth, shownHeight)));
    show();
    raise();
}

void TCompletionList::MoveCurrent(int rows) {
    if (count() == 0) return;
    setCurrentRow(std::clamp(currentRow() + rows, 0, count() - 1));
}

int TCompletionList::VisibleRows() const noexcept { return std::min(count(), kMaxRows); }

}  // namespace tovu
