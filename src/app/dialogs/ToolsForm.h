// `TToolsForm` "Настройки программы": the settings dialog. It works on copies of four of the
// main window's settings and of its two lists, the preprocessor rules and the macros, and gives
// them back for the window to take when it was closed with OK.
#pragma once

#include "FixedDialog.h"
#include "ToolsSettings.h"

#include <QStringList>

class QCheckBox;

class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tovu {

class TDialogHost;
class TFTypeForm;
class THintForm;
class TKeysForm;

class TToolsForm final : public TFixedDialog {
public:
    // The dialog with its two editors and its note window, made once and kept.
    explicit TToolsForm(TDialogHost& host, QWidget* parent = nullptr);

    QTabWidget* Pages = nullptr;
    QWidget* GenPage = nullptr;
    QWidget* PrepPage = nullptr;
    QWidget* KeysPage = nullptr;
    QCheckBox* cbWinMode = nullptr;
    QCheckBox* cbLoadedFiles = nullptr;
    QCheckBox* cbAutoSave = nullptr;
    QCheckBox* cbLineNumbers = nullptr;
    QCheckBox* cbLivePreview = nullptr;
    QCheckBox* cbHints = nullptr;
    QCheckBox* cbCompletion = nullptr;
    QRadioButton* rbANSI = nullptr;
    QRadioButton* rbUTF8 = nullptr;
    QTreeWidget* PreprocLV = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* DelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QTreeWidget* KeysLV = nullptr;
    QPushButton* KeysAddBtn = nullptr;
    QPushButton* KeysEditBtn = nullptr;
    QPushButton* KeysDelBtn = nullptr;
    QPushButton* KeysHelpBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    TFTypeForm* FTypeForm = nullptr;
    TKeysForm* KeysForm = nullptr;
    THintForm* HintForm = nullptr;

    // Before the dialog is shown: the boxes set from the settings, "Общие" the active page with
    // "ОК" the default button, and the lists' rows made from the two lists.
    void FormShow(const TToolsSettings& settings);
    // What the dialog holds now: the boxes, and the two lists made from the rows in their order.
    // The window takes it when the dialog was closed with OK.
    [[nodiscard]] TToolsSettings Settings() const;

    // The user switched pages: "ОК" is the default button except on "Препроцессор", where
    // Enter edits the selected rule.
    void PagesChange();
    void PreprocLVChange();
    void KeysLVChange();
    void AddBtnClick();
    void EditBtnClick();
    void DelBtnClick();
    void HelpBtnClick();
    void KeysAddBtnClick();
    void KeysEditBtnClick();
    void KeysDelBtnClick();
    void KeysHelpBtnClick();

protected:
    // The dialog sees the keys of its controls first: on "Препроцессор", Enter edits the selected
    // rule (a focused button takes its Enter itself), Insert adds one, Delete deletes one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeGenPage();
    QWidget* MakePrepPage();
    QWidget* MakeKeysPage();
    [[nodiscard]] bool FormKeyDown(const QKeyEvent& event);
    // The note with a page's help text, over the page's list view.
    void ShowHint(QTreeWidget& list, const QString& text);
    [[nodiscard]] static QTreeWidgetItem* Selected(const QTreeWidget& list);
    // Deletes the list's selected row once the question about it was answered yes.
    void DeleteSelected(QTreeWidget& list, std::string (*question)(std::string_view caption));
    // The row the rule editor's fields make.
    [[nodiscard]] QStringList RuleCells() const;

    TDialogHost& host_;
};

}  // namespace tovu
