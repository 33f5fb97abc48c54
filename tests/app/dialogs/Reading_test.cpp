// Every dialog as a screen reader reads it: its controls in the order they stand on the screen,
// each field named by its label, and what the note and the key editor show put into words.
#include "AboutBox.h"
#include "DialogChecks.h"
#include "FTypeForm.h"
#include "HelpTexts.h"
#include "HintForm.h"
#include "KeysForm.h"
#include "QtText.h"
#include "ScriptedDialogHost.h"
#include "ToolsForm.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

const TToolsSettings kSettings{
    true, false, false, "", {"*.htt|htt|Шаблоны для препроцессора HTT"}, {"Ctrl+Alt+C|<code>\\c\\s</code>"}};

// The page tabs come before the page they choose, and each page's list is named after its page.
TEST(Reading, TheSettingsDialogPageByPage) {
    TScriptedDialogHost host;
    TToolsForm form(host);
    form.FormShow(kSettings);
    ShowActive(form);
    const QStringList tabs{"page tab: Общие", "page tab: Препроцессор", "page tab: Горячие клавиши"};
    const QStringList closing{"button: ОК", "button: Отмена"};
    const QStringList general{"group:  Сохранение при выходе ",
                              "check box: Оконный режим",
                              "check box: Список открытых файлов",
                              "group:  Кодировка для новых файлов ",
                              "radio button: Windows",
                              "radio button: UTF-8",
                              "group:  Редактор ",
                              "check box: Номера строк",
                              "check box: Подсказки об ошибках на странице",
                              "check box: Дополнение тегов, атрибутов и свойств CSS",
                              "group:  Просмотр ",
                              "check box: Обновлять просмотр по мере ввода текста"};
    const QStringList preprocessor{"list: Препроцессор", "button: Добавить", "button: Изменить", "button: Удалить",
                                   "button: Справка..."};
    const QStringList macros{"list: Горячие клавиши", "button: Добавить", "button: Изменить", "button: Удалить",
                             "button: Справка..."};
    EXPECT_EQ(SpokenOrder(form), QStringList("page tabs: Общие") + tabs + general + closing);
    form.Pages->setCurrentWidget(form.PrepPage);
    EXPECT_EQ(SpokenOrder(form), QStringList("page tabs: Препроцессор") + tabs + preprocessor + closing);
    // Tab goes the same way; the list reached selects its row, so that the row's buttons count.
    form.Pages->setFocus();
    EXPECT_EQ(TabCycle(form),
              (QStringList{"Pages", "PreprocLV", "AddBtn", "EditBtn", "DelBtn", "HelpBtn", "OkBtn", "CancelBtn"}));
    form.Pages->setCurrentWidget(form.KeysPage);
    EXPECT_EQ(SpokenOrder(form), QStringList("page tabs: Горячие клавиши") + tabs + macros + closing);
    form.Pages->setFocus();
    EXPECT_EQ(TabCycle(form), (QStringList{"Pages", "KeysLV", "KeysAddBtn", "KeysEditBtn", "KeysDelBtn", "KeysHelpBtn",
                                           "OkBtn", "CancelBtn"}));
    form.hide();
}

TEST(Reading, TheRuleEditorNamesEachFieldByItsLabel) {
    TScriptedDialogHost host;
    TFTypeForm form(host);
    form.CmdEdit->setText(QStringLiteral("htt"));
    ShowActive(form);
    EXPECT_EQ(SpokenOrder(form),
              (QStringList{"label: Расширение", "edit: Расширение = ", "label: Команда", "edit: Команда = htt",
                           "label: Описание", "edit: Описание = ", "button: ОК", "button: Отмена"}));
    form.hide();
}

// The combination the key editor shows under its boxes is also told with the key field and the
// two boxes that change it, so that it is heard where the change is made.
TEST(Reading, TheKeyEditorTellsTheCombinationWithTheControlsThatMakeIt) {
    TScriptedDialogHost host;
    TKeysForm form(host);
    form.Fill(false, true, QStringLiteral("Q"), QStringLiteral("<b>\\s</b>"));
    ShowActive(form);
    EXPECT_EQ(SpokenOrder(form),
              (QStringList{"label: Клавиша", "edit: Клавиша = Q", "check box: Ctrl", "check box: Shift",
                           "check box: Alt", "label: Ctrl+Alt+Q", "label: Команда", "edit: Команда = <b>\\s</b>",
                           "button: ОК", "button: Отмена"}));
    const auto told = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    };
    form.cbShift->click();
    for (QWidget* control :
         {static_cast<QWidget*>(form.KeyEdit), static_cast<QWidget*>(form.cbShift), static_cast<QWidget*>(form.cbAlt)})
        EXPECT_EQ(told(control), QStringLiteral("Ctrl+Shift+Alt+Q")) << control->objectName().toStdString();
    form.KeyEdit->clear();
    EXPECT_EQ(told(form.KeyEdit), QStringLiteral("???"));
    form.hide();
}

TEST(Reading, TheAboutBoxReadsTopToBottomWithItsAddressALink) {
    TAboutBox box("0.1", {"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", 9876543}, "www.example.org/tovu",
                  "Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)");
    ShowActive(box);
    EXPECT_EQ(SpokenOrder(box),
              (QStringList{"label: TOVU", "label: Редактор HTML-файлов", "label: Версия 0.1",
                           "link: www.example.org/tovu", "label: Debian GNU/Linux 12 (bookworm) (Build 6.1.0-18-amd64)",
                           "label: Браузер: Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)",
                           "label: Свободная память 9876543 Кб", "button: ОК"}));
    box.hide();
}

// The note paints its text; a screen reader gets it as the note's name, its paragraphs on lines
// of their own.
TEST(Reading, TheNoteIsNamedByItsText) {
    THintForm hint;
    hint.SetCaption(ToQString(kKeysHelp));
    QString text = ToQString(kKeysHelp);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&hint)->text(QAccessible::Name), text);
    hint.SetCaption(QStringLiteral("Другой текст"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&hint)->text(QAccessible::Name), QStringLiteral("Другой текст"));
}

}  // namespace
}  // namespace tovu::test
