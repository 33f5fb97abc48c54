// The modeless find and replace dialogs.
#include "FindDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tovu {

// Builds the find and replace dialogs on a shared base and reports their buttons through the
// callbacks OnFind and OnReplace, which may be left empty. The base constructor makes the find
// field, the find button and the option boxes; a derived constructor adds its own fields and
// buttons and then calls Finish, which adds the cancel button, lays out the options and fixes the
// keyboard order. Finish has to come last, since it orders only what AddField and AddButton have
// recorded by then.
TSearchDialog::TSearchDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    setModal(false);
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    fields_ = new QGridLayout;
    left->addLayout(fields_);
    options_ = new QVBoxLayout;
    left->addLayout(options_);
    left->addStretch(1);
    columns->addLayout(left, 1);
    buttons_ = new QVBoxLayout;
    columns->addLayout(buttons_);

    // Made before any button, because NeedsFindText reads this field.
    findEdit_ = AddField(QStringLiteral("&Что:"), "FindEdit");
    QPushButton* findNext = AddButton(QStringLiteral("Найти &далее"), "FindNextBtn");
    findNext->setDefault(true);
    NeedsFindText(findNext);
    connect(findNext, &QPushButton::clicked, this, [this] {
        if (OnFind) OnFind();
    });
    wholeWord_ = new QCheckBox(QStringLiteral("Только слово &целиком"), this);
    wholeWord_->setObjectName(QStringLiteral("WholeWordBox"));
    // Offered by the system's dialog, never by the search: shown, but it cannot be set.
    wholeWord_->setEnabled(false);
    matchCase_ = new QCheckBox(QStringLiteral("С &учетом регистра"), this);
    matchCase_->setObjectName(QStringLiteral("MatchCaseBox"));
}

QLineEdit* TSearchDialog::AddField(const QString& label, const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 32);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(edit);
    // An empty grid already counts one row, so the find field lands in row 1 and the next field in
    // row 2.
    const int row = fields_->rowCount();
    fields_->addWidget(caption, row, 0);
    fields_->addWidget(edit, row, 1);
    editsAdded_.push_back(edit);
    return edit;
}

QPushButton* TSearchDialog::AddButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    buttons_->addWidget(button);
    buttonsAdded_.push_back(button);
    return button;
}

// Sets the state once by hand, as textChanged comes only with a later change. The button is the
// connection's context, so the connection ends with it.
void TSearchDialog::NeedsFindText(QPushButton* button) {
    button->setEnabled(!findEdit_->text().isEmpty());
    connect(findEdit_, &QLineEdit::textChanged, button,
            [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
}

void TSearchDialog::Finish(QWidget* beside) {
    // Added here so that it stands below the derived dialog's buttons and comes last in the Tab
    // order.
    QPushButton* cancel = AddButton(QStringLiteral("Отмена"), "CancelBtn");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons_->addStretch(1);

    auto* row = new QHBoxLayout;
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(wholeWord_);
    boxes->addWidget(matchCase_);
    boxes->addStretch(1);
    row->addLayout(boxes);
    if (beside != nullptr) row->addWidget(beside);
    options_->addLayout(row);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes as the dialog reads, the texts, the options and then the buttons, rather than in
    // the order the parts were made in.
    std::vector<QWidget*> order(editsAdded_.begin(), editsAdded_.end());
    order.push_back(wholeWord_);
    order.push_back(matchCase_);
    if (beside != nullptr) {
        for (QRadioButton* radio : beside->findChildren<QRadioButton*>()) order.push_back(radio);
    }
    order.insert(order.end(), buttonsAdded_.begin(), buttonsAdded_.end());
    // Each call links one neighbour to the next, so the pairs have to run from the front. The
    // replace dialog gives FindEdit, ReplaceEdit, WholeWordBox, MatchCaseBox, FindNextBtn,
    // ReplaceBtn, ReplaceAllBtn, CancelBtn.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // A screen reader takes the controls in the order of their widgets; raising each in turn
    // puts the labels, the fields, the options and the buttons in that order (a radio button
    // stands for its group box).
    for (QWidget* control : order) {
        for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // The label is raised just before its field, and so ends up directly ahead of it.
            if (label->buddy() == control) label->raise();
        }
        (control->parentWidget() == this ? control : control->parentWidget())->raise();
    }
}

QString TSearchDialog::FindText() const { return findEdit_->text(); }

bool TSearchDialog::MatchCase() const { return matchCase_->isChecked(); }

// Serves a dialog already open as well: it comes to the front again, with the old text selected so
// that typing replaces it.
void TSearchDialog::Execute() {
    show();
    raise();
    activateWindow();
    findEdit_->setFocus(Qt::ActiveWindowFocusReason);
    findEdit_->selectAll();
}

TFindDialog::TFindDialog(QWidget* parent) : TSearchDialog(QStringLiteral("Найти"), parent) {
    setObjectName(QStringLiteral("FindDialog1"));
    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    up_ = new QRadioButton(QStringLiteral("&Вверх"), direction);
    up_->setObjectName(QStringLiteral("UpButton"));
    down_ = new QRadioButton(QStringLiteral("В&низ"), direction);
    down_->setObjectName(QStringLiteral("DownButton"));
    down_->setChecked(true);
    // Tab goes to the direction chosen, as arrows go between the two.
    const auto tabToChecked = [this] {
        // Reads the state of both buttons, so it must run after the choice has settled.
        for (QRadioButton* radio : {up_, down_})
            radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // The signal is connected only below, after down_ was checked, so the first state is set here.
    tabToChecked();
    // One button's signal is enough: the two exclude each other within the group box, so a change
    // of either toggles down_.
    connect(down_, &QRadioButton::toggled, this, tabToChecked);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);
    Finish(direction);
}

bool TFindDialog::SearchDown() const { return down_->isChecked(); }

TReplaceDialog::TReplaceDialog(QWidget* parent) : TSearchDialog(QStringLiteral("Заменить"), parent) {
    setObjectName(QStringLiteral("ReplaceDialog1"));
    replaceEdit_ = AddField(QStringLiteral("Ч&ем:"), "ReplaceEdit");
    // The order of the values puts the single replace above the replace of all.
    for (const bool all : {false, true}) {
        QPushButton* button = all ? AddButton(QStringLiteral("Заменить &все"), "ReplaceAllBtn")
                                  : AddButton(QStringLiteral("&Заменить"), "ReplaceBtn");
        NeedsFindText(button);
        connect(button, &QPushButton::clicked, this, [this, all] {
            // Set before the callback runs, so that the callback can tell which of the two buttons
            // was pressed.
            replaceAll_ = all;
            if (OnReplace) OnReplace();
        });
    }
    // Buttons added after this would land below the cancel button and be left out of the Tab order
    // set there.
    Finish();
}

QString TReplaceDialog::ReplaceText() const { return replaceEdit_->text(); }

}  // namespace tovu
