// `TToolsForm`: the settings dialog.
#include "ToolsForm.h"

#include "DialogHost.h"
#include "FTypeForm.h"
#include "HelpTexts.h"
#include "HintForm.h"
#include "KeyField.h"
#include "KeysForm.h"
#include "QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace tovu {

namespace {

// The note's width in pixels; ShowHint sets it at each opening and leaves the height as it is.
constexpr int kNoteWidth = 350;
// Where the note stands from the list view's top-left corner.
constexpr QPoint kNoteOffset(27, 26);
// The extension column has no width of its own; this fits "*.html".
constexpr int kMaskColumnWidth = 80;

// Caption is a UTF-8 literal, and Width is the least width of the column in pixels.
struct TColumn {
    const char* Caption;
    int Width;
};

// A report-style list: whole rows selected one at a time, nothing edited in place. Each column
// has its width, or more where its caption needs it at a larger font.
QTreeWidget* MakeList(QWidget* parent, const char* name, std::initializer_list<TColumn> columns) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList captions;
    for (const TColumn& c : columns) captions << QString::fromUtf8(c.Caption);
    // The captions must be in the header before the loop below, because sectionSizeHint measures
    // them.
    list->setHeaderLabels(captions);
    QHeaderView* header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    int width = 0;
    int column = 0;
    for (const TColumn& c : columns) {
        const int w = std::max(c.Width, header->sectionSizeHint(column));
        header->resizeSection(column++, w);
        width += w;
    }
    // The horizontal scroll bar is switched off, so the list must never be narrower than its
    // columns, both frame edges and a vertical scroll bar together. For KeysLV the columns alone
    // give 100 + 287 = 387 when both captions fit.
    list->setMinimumWidth(width + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    list->setMinimumHeight(list->fontMetrics().height() * 10);
    return list;
}

// A row's cells; each shows its whole text as a tip where the column cuts it short.
void SetRow(QTreeWidgetItem& row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        row.setText(column, cells[column]);
        row.setToolTip(column, cells[column]);
    }
}

// An item constructed with the tree as its parent appends itself as the last row, and the tree
// owns it from then on.
void AddRow(QTreeWidget& list, const QStringList& cells) { SetRow(*new QTreeWidgetItem(&list), cells); }

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The list's buttons in a row below it, the help button at the right end.
QWidget* MakeListPage(QTabWidget& pages, QTreeWidget* list, std::initializer_list<QPushButton*> buttons,
                      QPushButton* help) {
    auto* page = new QWidget(&pages);
    auto* layout = new QVBoxLayout(page);
    // The list and the buttons were made as children of the dialog. They move to the page here, so
    // that they show and hide with its tab.
    list->setParent(page);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) {
        b->setParent(page);
        row->addWidget(b);
    }
    // The stretch takes the spare width, which keeps the action buttons at the left and pushes the
    // help button to the right.
    row->addStretch();
    help->setParent(page);
    row->addWidget(help);
    layout->addLayout(row);
    return page;
}

}  // namespace

TToolsForm::TToolsForm(TDialogHost& host, QWidget* parent) : TFixedDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ToolsForm"));
    setWindowTitle(QStringLiteral("Настройки программы"));
    auto* layout = new QVBoxLayout;
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    GenPage = MakeGenPage();
    PrepPage = MakePrepPage();
    KeysPage = MakeKeysPage();
    Pages->addTab(GenPage, QStringLiteral("Общие"));
    Pages->addTab(PrepPage, QStringLiteral("Препроцессор"));
    Pages->addTab(KeysPage, QStringLiteral("Горячие клавиши"));
    // A screen reader takes the controls in the order of their widgets: the page tabs, which
    // stand above the page, come first.
    Pages->tabBar()->lower();
    PreprocLV->setAccessibleName(Pages->tabText(Pages->indexOf(PrepPage)));
    KeysLV->setAccessibleName(Pages->tabText(Pages->indexOf(KeysPage)));
    layout->addWidget(Pages);

    const TCloseButtons buttons = AddCloseButtons(*layout);
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    SetFixedLayout(layout);

    connect(Pages, &QTabWidget::currentChanged, this, [this] { PagesChange(); });
    connect(PreprocLV, &QTreeWidget::itemSelectionChanged, this, [this] { PreprocLVChange(); });
    connect(KeysLV, &QTreeWidget::itemSelectionChanged, this, [this] { KeysLVChange(); });
    connect(PreprocLV, &QTreeWidget::itemDoubleClicked, this, [this] { EditBtnClick(); });
    connect(KeysLV, &QTreeWidget::itemDoubleClicked, this, [this] { KeysEditBtnClick(); });
    for (const auto& [button, handler] : {std::pair{AddBtn, &TToolsForm::AddBtnClick},
                                          {EditBtn, &TToolsForm::EditBtnClick},
                                          {DelBtn, &TToolsForm::DelBtnClick},
                                          {HelpBtn, &TToolsForm::HelpBtnClick},
                                          {KeysAddBtn, &TToolsForm::KeysAddBtnClick},
                                          {KeysEditBtn, &TToolsForm::KeysEditBtnClick},
                                          {KeysDelBtn, &TToolsForm::KeysDelBtnClick},
                                          {KeysHelpBtn, &TToolsForm::KeysHelpBtnClick}})
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    PreprocLVChange();
    KeysLVChange();

    // The key preview: every control of this window, not those of the editors and the note.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    FTypeForm = new TFTypeForm(host_, this);
    KeysForm = new TKeysForm(host_, this);
    HintForm = new THintForm(this);
}

QWidget* TToolsForm::MakeGenPage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);

    auto* saving = new QGroupBox(QStringLiteral(" Сохранение при выходе "), page);
    saving->setObjectName(QStringLiteral("gbSaving"));
    auto* savingLayout = new QVBoxLayout(saving);
    cbWinMode = new QCheckBox(QStringLiteral("Оконный режим"), saving);
    cbLoadedFiles = new QCheckBox(QStringLiteral("Список открытых файлов"), saving);
    cbWinMode->setObjectName(QStringLiteral("cbWinMode"));
    cbLoadedFiles->setObjectName(QStringLiteral("cbLoadedFiles"));
    savingLayout->addWidget(cbWinMode);
    savingLayout->addWidget(cbLoadedFiles);
    layout->addWidget(saving);

    auto* encoding = new QGroupBox(QStringLiteral(" Кодировка для новых файлов "), page);
    encoding->setObjectName(QStringLiteral("gbEncoding"));
    auto* encodingLayout = new QVBoxLayout(encoding);
    rbANSI = new QRadioButton(QStringLiteral("Windows"), encoding);
    rbUTF8 = new QRadioButton(QStringLiteral("UTF-8"), encoding);
    rbANSI->setObjectName(QStringLiteral("rbANSI"));
    rbUTF8->setObjectName(QStringLiteral("rbUTF8"));
    rbANSI->setChecked(true);
    encodingLayout->addWidget(rbANSI);
    encodingLayout->addWidget(rbUTF8);
    layout->addWidget(encoding);

    auto* editor = new QGroupBox(QStringLiteral(" Редактор "), page);
    editor->setObjectName(QStringLiteral("gbEditor"));
    auto* editorLayout = new QVBoxLayout(editor);
    cbLineNumbers = new QCheckBox(QStringLiteral("Номера строк"), editor);
    cbLineNumbers->setObjectName(QStringLiteral("cbLineNumbers"));
    editorLayout->addWidget(cbLineNumbers);
    cbHints = new QCheckBox(QStringLiteral("Подсказки об ошибках на странице"), editor);
    cbHints->setObjectName(QStringLiteral("cbHints"));
    editorLayout->addWidget(cbHints);
    cbCompletion = new QCheckBox(QStringLiteral("Дополнение тегов, атрибутов и свойств CSS"), editor);
    cbCompletion->setObjectName(QStringLiteral("cbCompletion"));
    editorLayout->addWidget(cbCompletion);
    layout->addWidget(editor);

    auto* preview = new QGroupBox(QStringLiteral(" Просмотр "), page);
    preview->setObjectName(QStringLiteral("gbPreview"));
    auto* previewLayout = new QVBoxLayout(preview);
    cbLivePreview = new QCheckBox(QStringLiteral("Обновлять просмотр по мере ввода текста"), preview);
    cbLivePreview->setObjectName(QStringLiteral("cbLivePreview"));
    previewLayout->addWidget(cbLivePreview);
    layout->addWidget(preview);

    // Kept and written back, but nothing reads it: the preview always saves first.
    cbAutoSave = new QCheckBox(QStringLiteral("Автоматически сохранять файл перед просмотром"), page);
    cbAutoSave->setObjectName(QStringLiteral("cbAutoSave"));
    cbAutoSave->hide();
    layout->addWidget(cbAutoSave);
    layout->addStretch();
    return page;
}

QWidget* TToolsForm::MakePrepPage() {
    // The column order is a contract: 0 is the mask caption, 1 the command, 2 the description.
    // FormShow and RuleCells write the cells in this order, and Settings and EditBtnClick read
    // them by these numbers.
    PreprocLV = MakeList(this, "PreprocLV", {{"Файлы", kMaskColumnWidth}, {"Команда", 100}, {"Описание", 237}});
    AddBtn = MakeButton(this, "AddBtn", "Добавить");
    EditBtn = MakeButton(this, "EditBtn", "Изменить");
    DelBtn = MakeButton(this, "DelBtn", "Удалить");
    HelpBtn = MakeButton(this, "HelpBtn", "Справка...");
    return MakeListPage(*Pages, PreprocLV, {AddBtn, EditBtn, DelBtn}, HelpBtn);
}

QWidget* TToolsForm::MakeKeysPage() {
    // Column 0 holds the combination's caption, which KeysEditBtnClick parses back, and column 1
    // the text to insert. A change of order must also be made in FormShow, Settings and both key
    // handlers.
    KeysLV = MakeList(this, "KeysLV", {{"Команда", 100}, {"Вставить фрагмент", 287}});
    KeysAddBtn = MakeButton(this, "KeysAddBtn", "Добавить");
    KeysEditBtn = MakeButton(this, "KeysEditBtn", "Изменить");
    KeysDelBtn = MakeButton(this, "KeysDelBtn", "Удалить");
    KeysHelpBtn = MakeButton(this, "KeysHelpBtn", "Справка...");
    return MakeListPage(*Pages, KeysLV, {KeysAddBtn, KeysEditBtn, KeysDelBtn}, KeysHelpBtn);
}

void TToolsForm::FormShow(const TToolsSettings& settings) {
    cbWinMode->setChecked(settings.SaveWinMode);
    cbLoadedFiles->setChecked(settings.SaveLoadedFiles);
    cbAutoSave->setChecked(settings.AutoSave);
    cbLivePreview->setChecked(settings.LivePreview);
    (IsUtf8Encoding(settings.NewFileEncoding) ? rbUTF8 : rbANSI)->setChecked(true);
    cbLineNumbers->setChecked(settings.LineNumbers);
    cbHints->setChecked(settings.Hints);
    cbCompletion->setChecked(settings.Completion);

    Pages->setCurrentWidget(GenPage);
    OkBtn->setDefault(true);
    PreprocLV->clear();
    for (const std::string& entry : settings.PreprocessorList) {
        const TRuleRow row = settings::SplitRule(entry);
        AddRow(*PreprocLV, {ToQString(row.Mask), ToQString(row.Command), ToQString(row.Description)});
    }
    KeysLV->clear();
    for (const std::string& entry : settings.ShortcutList) {
        const TKeyRow row = settings::SplitShortcut(entry);
        AddRow(*KeysLV, {ToQString(row.Shortcut), ToQString(row.Text)});
    }
    PreprocLVChange();
    KeysLVChange();
}

TToolsSettings TToolsForm::Settings() const {
    TToolsSettings settings;
    settings.SaveWinMode = cbWinMode->isChecked();
    settings.SaveLoadedFiles = cbLoadedFiles->isChecked();
    settings.AutoSave = cbAutoSave->isChecked();
    settings.LivePreview = cbLivePreview->isChecked();
    settings.NewFileEncoding = EncodingName(rbUTF8->isChecked());
    settings.LineNumbers = cbLineNumbers->isChecked();
    settings.Hints = cbHints->isChecked();
    settings.Completion = cbCompletion->isChecked();
    for (int i = 0; i < PreprocLV->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = PreprocLV->topLevelItem(i);
        settings.PreprocessorList.push_back(
            settings::JoinRule({row->text(0).toStdString(), row->text(1).toStdString(), row->text(2).toStdString()}));
    }
    for (int i = 0; i < KeysLV->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = KeysLV->topLevelItem(i);
        settings.ShortcutList.push_back(
            settings::JoinShortcut({row->text(0).toStdString(), row->text(1).toStdString()}));
    }
    return settings;
}

void TToolsForm::PagesChange() { OkBtn->setDefault(Pages->currentWidget() != PrepPage); }

void TToolsForm::PreprocLVChange() {
    const bool selected = Selected(*PreprocLV) != nullptr;
    EditBtn->setEnabled(selected);
    DelBtn->setEnabled(selected);
}

void TToolsForm::KeysLVChange() {
    const bool selected = Selected(*KeysLV) != nullptr;
    KeysEditBtn->setEnabled(selected);
    KeysDelBtn->setEnabled(selected);
}

// The lists are in single selection mode, so the front item is the whole selection. The result is
// null when no row is selected, and callers must test for that.
QTreeWidgetItem* TToolsForm::Selected(const QTreeWidget& list) {
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void TToolsForm::AddBtnClick() {
    // The rule editor is kept between uses and still holds its last contents, so adding starts by
    // emptying it.
    FTypeForm->MaskEdit->clear();
    FTypeForm->CmdEdit->clear();
    FTypeForm->DescrEdit->clear();
    if (host_.Execute(*FTypeForm) != Accepted) return;
    AddRow(*PreprocLV, RuleCells());
}

// Used for both adding and editing, so a rule's row is built in one way. Column 0 gets a caption
// made from the mask, not the typed mask itself; EditBtnClick goes back from it with MaskField.
QStringList TToolsForm::RuleCells() const {
    return {ToQString(RuleCaption(FTypeForm->MaskEdit->text().toStdString())), FTypeForm->CmdEdit->text(),
            FTypeForm->DescrEdit->text()};
}

void TToolsForm::EditBtnClick() {
    QTreeWidgetItem* row = Selected(*PreprocLV);
    // Enter and a double click come here without going through EditBtn, so its disabled state does
    // not protect this code from an empty selection.
    if (row == nullptr) return;
    FTypeForm->MaskEdit->setText(ToQString(MaskField(row->text(0).toStdString())));
    FTypeForm->CmdEdit->setText(row->text(1));
    FTypeForm->DescrEdit->setText(row->text(2));
    if (host_.Execute(*FTypeForm) != Accepted) return;
    // The row is rewritten in place, so the rule keeps its position, and Settings returns the list
    // in the same order.
    SetRow(*row, RuleCells());
}

void TToolsForm::DelBtnClick() { DeleteSelected(*PreprocLV, DeleteRuleQuestion); }

void TToolsForm::HelpBtnClick() { ShowHint(*PreprocLV, ToQString(kPreprocessorHelp)); }

void TToolsForm::KeysAddBtnClick() {
    // Clears what the last use of the kept editor left: both optional modifiers off, no key and no
    // text.
    KeysForm->Fill(false, false, {}, {});
    if (host_.Execute(*KeysForm) != Accepted) return;
    AddRow(*KeysLV, {KeysForm->ShortcutText(), KeysForm->CmdEdit->text()});
}

void TToolsForm::KeysEditBtnClick() {
    QTreeWidgetItem* row = Selected(*KeysLV);
    if (row == nullptr) return;
    // The row keeps no separate flags, so Shift, Alt and the key are recovered from its caption.
    // Ctrl is not passed on, since Fill takes no value for it.
    const TKeyCaption caption = ParseKeyCaption(row->text(0).toStdString());
    KeysForm->Fill(caption.Shift, caption.Alt, ToQString(caption.Key), row->text(1));
    if (host_.Execute(*KeysForm) != Accepted) return;
    SetRow(*row, {KeysForm->ShortcutText(), KeysForm->CmdEdit->text()});
}

void TToolsForm::KeysDelBtnClick() { DeleteSelected(*KeysLV, DeleteKeyQuestion); }

// Shared by both lists, which differ only in the wording: question builds it from the caption in
// column 0. Deleting a QTreeWidgetItem also takes it out of its tree, so Settings no longer sees
// the row. Any answer but mbYes leaves the list as it was.
void TToolsForm::DeleteSelected(QTreeWidget& list, std::string (*question)(std::string_view caption)) {
    QTreeWidgetItem* row = Selected(list);
    if (row == nullptr) return;
    // "Нет" preselected: Enter keeps the row.
    if (host_.MessageDlgEx(this, ToQString(question(row->text(0).toStdString())), TMsgDlgType::Warning,
                           mbYes | mbNo | mbDefault2) == mbYes)
        delete row;
}

void TToolsForm::KeysHelpBtnClick() { ShowHint(*KeysLV, ToQString(kKeysHelp)); }

void TToolsForm::ShowHint(QTreeWidget& list, const QString& text) {
    HintForm->SetCaption(text);
    HintForm->resize(kNoteWidth, HintForm->height());
    // The note is placed in screen coordinates, hence mapToGlobal. With a frame one pixel wide the
    // contents start at (1, 1), so the note's corner is at (28, 27) within the list before the
    // mapping.
    HintForm->move(list.mapToGlobal(list.contentsRect().topLeft() + kNoteOffset));
    host_.Execute(*HintForm);
}

// True means that the key is used up and the focused control never gets it; false lets it go on as
// usual.
bool TToolsForm::FormKeyDown(const QKeyEvent& event) {
    if (Pages->currentWidget() != PrepPage) return false;
    // The keypad flag is masked out because the keypad's Enter carries it. Any other modifier, as
    // in Ctrl+Delete, leaves the key to the control.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused button is pressed by Enter, as everywhere.
            if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr) return false;
            // With no rule selected this does nothing, yet the key still counts as handled and
            // goes no further.
            EditBtnClick();
            return true;
        // Insert and Delete have no test for a focused button, so they work from any control of
        // the page.
        case Qt::Key_Insert: AddBtnClick(); return true;
        case Qt::Key_Delete: DelBtnClick(); return true;
        default: return false;
    }
}

// The two focus steps only adjust state and let the event continue. The key step can end the
// event, and what remains goes to the base class.
bool TToolsForm::eventFilter(QObject* watched, QEvent* event) {
    // A push button that loses the focus gives the dialog's default back to "ОК"; on
    // "Препроцессор" there is none but the focused button.
    if (event->type() == QEvent::FocusIn && Pages->currentWidget() == PrepPage && watched != OkBtn &&
        qobject_cast<QPushButton*>(watched) == nullptr)
        OkBtn->setDefault(false);
    if (event->type() == QEvent::FocusIn && (watched == PreprocLV || watched == KeysLV)) {
        // Reached from the keyboard, a list selects its current row: Enter and the arrows then
        // start from the row the user sees. A click selects what it hits itself.
        auto* list = static_cast<QTreeWidget*>(watched);
        // The cast relies on the FocusIn test above. Focus that returns with window activation or
        // after a popup closes is left out along with the mouse, since the user did not move to
        // the list then.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            list->selectedItems().isEmpty() && list->topLevelItemCount() > 0) {
            // A list may have a current row that is not selected, or no current row at all. In the
            // second case row 0 becomes current, so currentItem is not null on the next line.
            // Selecting the row also enables the edit and delete buttons through the selection
            // signal.
            if (list->currentItem() == nullptr) list->setCurrentItem(list->topLevelItem(0));
            list->currentItem()->setSelected(true);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // The dialog itself is accepted as the receiver only when no widget has the focus. For an
        // accepted key the answer of FormKeyDown is final, and the base class filter is not asked.
        const auto* widget = qobject_cast<QWidget*>(watched);
        // A key that a control passed on to its parent comes again: only its first delivery counts.
        if (widget != nullptr && widget->window() == this &&
            (widget == QApplication::focusWidget() || (widget == this && QApplication::focusWidget() == nullptr)))
            return FormKeyDown(*static_cast<QKeyEvent*>(event));
    }
    return TFixedDialog::eventFilter(watched, event);
}

}  // namespace tovu
