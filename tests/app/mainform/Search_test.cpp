// The find and replace dialogs in the window: opened by their keys, driven through their fields
// and buttons, the boxes of replacing all answered by the test.
#include "MainFormFixture.h"

#include "DialogChecks.h"
#include "FindDialogs.h"
#include "QtWait.h"
#include "ztSyntaxMemo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tovu::testing {
namespace {

// «Привет» and «ПРИВЕТ» in Windows-1251.
const std::string kPrivet = "\xcf\xf0\xe8\xe2\xe5\xf2";
const std::string kPRIVET = "\xcf\xd0\xc8\xc2\xc5\xd2";

class SearchTest : public MainFormTest {
protected:
    void SetText(std::vector<std::string> lines) {
        Form().Editor().SetLines(std::move(lines));
        Form().Editor().MoveCaret(0, 0);
        Form().Editor().ResetSelection();
    }
    // The dialog opened by its menu key from the editor, active and its find text focused.
    template <typename Dialog>
    Dialog& Open(Qt::Key key, Dialog* (TFormSearch::*which)() const) {
        BackToEditor();
        Press(key, Qt::ControlModifier);
        Dialog* dialog = (search_.get()->*which)();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(BecomesActive(dialog));
        return *dialog;
    }
    // The user clicks into the editor while a dialog is in front.
    void BackToEditor() {
        form_->activateWindow();
        ASSERT_TRUE(BecomesActive(form_.get()));
        FocusEditor();
    }
    // The window the platform activates takes the keys once the application has heard of it.
    static bool BecomesActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, test::kWindowWaitMs);
    }
    TFindDialog& OpenFind() { return Open(Qt::Key_F, &TFormSearch::FindDialog1); }
    TReplaceDialog& OpenReplace() { return Open(Qt::Key_H, &TFormSearch::ReplaceDialog1); }

    template <typename T>
    static T& Part(QWidget& dialog, const char* name) {
        T* part = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    static void Click(QWidget& dialog, const char* button) { Part<QPushButton>(dialog, button).click(); }
    static void Fill(QWidget& dialog, const char* field, const QString& text) {
        Part<QLineEdit>(dialog, field).setText(text);
    }

    // A line as it shows: the caret line may hold blanks after its text.
    [[nodiscard]] std::string Line(int i) {
        const std::string& line = Form().Editor().Lines().Get(i);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }
    [[nodiscard]] zt::TCaretPos Caret() { return Form().Editor().Caret(); }
    [[nodiscard]] std::string Selected() { return Form().Editor().GetSelText(); }
    [[nodiscard]] QString Status() const { return FindPart<QLabel>(*form_, "strPosLbl")->text(); }
};

TEST_F(SearchTest, TheFindDialogIsModelessWithItsFieldsAndOptions) {
    TFindDialog& find = OpenFind();
    EXPECT_EQ(find.windowTitle(), QStringLiteral("Найти"));
    EXPECT_FALSE(find.isModal());
    EXPECT_EQ(QApplication::focusWidget(), &Part<QLineEdit>(find, "FindEdit"));
    EXPECT_FALSE(Part<QCheckBox>(find, "WholeWordBox").isEnabled());
    EXPECT_TRUE(Part<QCheckBox>(find, "MatchCaseBox").isEnabled());
    EXPECT_FALSE(Part<QCheckBox>(find, "MatchCaseBox").isChecked());
    EXPECT_TRUE(Part<QRadioButton>(find, "DownButton").isChecked());
    EXPECT_EQ(Part<QPushButton>(find, "FindNextBtn").text(), QStringLiteral("Найти &далее"));
    EXPECT_EQ(Part<QPushButton>(find, "CancelBtn").text(), QStringLiteral("Отмена"));
    // Without a find text there is nothing to find.
    EXPECT_FALSE(Part<QPushButton>(find, "FindNextBtn").isEnabled());
    // The main window goes on taking keys while the dialog is open.
    BackToEditor();
    TypeText(form_.get(), QStringLiteral("ab"));
    EXPECT_EQ(Line(0), "ab");
    EXPECT_TRUE(find.isVisible());
}

TEST_F(SearchTest, TheReplaceDialogHasTwoTextsAndNoDirection) {
    TReplaceDialog& replace = OpenReplace();
    EXPECT_EQ(replace.windowTitle(), QStringLiteral("Заменить"));
    EXPECT_FALSE(replace.isModal());
    EXPECT_FALSE(Part<QCheckBox>(replace, "WholeWordBox").isEnabled());
    EXPECT_EQ(replace.findChild<QRadioButton*>(), nullptr);
    EXPECT_EQ(Part<QPushButton>(replace, "ReplaceBtn").text(), QStringLiteral("&Заменить"));
    EXPECT_EQ(Part<QPushButton>(replace, "ReplaceAllBtn").text(), QStringLiteral("Заменить &все"));
    for (const char* button : {"FindNextBtn", "ReplaceBtn", "ReplaceAllBtn"})
        EXPECT_FALSE(Part<QPushButton>(replace, button).isEnabled()) << button;
    Fill(replace, "FindEdit", QStringLiteral("x"));
    for (const char* button : {"FindNextBtn", "ReplaceBtn", "ReplaceAllBtn"})
        EXPECT_TRUE(Part<QPushButton>(replace, button).isEnabled()) << button;
}

// A part of a dialog as the keyboard reaches it: its name and the text it shows, a line edit's
// being that of its label.
struct TDialogPart {
    const char* Name;
    QString Text;
};

[[nodiscard]] QString ShownText(QWidget& dialog, QWidget& part) {
    if (auto* button = qobject_cast<QAbstractButton*>(&part)) return button->text();
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() == &part) return label->text();
    }
    return {};
}

// The parts that have the focus one after the other, from the focused one on, with Tab pressed
// after each.
void ExpectTabOrder(QWidget& dialog, const std::vector<TDialogPart>& parts) {
    for (const TDialogPart& part : parts) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), part.Name);
        EXPECT_EQ(ShownText(dialog, *focus).toStdString(), part.Text.toStdString()) << part.Name;
        SendKey(&dialog, Qt::Key_Tab);
    }
}

// The letters that Alt takes to a part, from every text of the dialog: no two alike.
void ExpectDistinctAltKeys(QWidget& dialog) {
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    QString letters;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) continue;
        const QChar letter = text.at(at + 1).toUpper();
        EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
        letters += letter;
    }
}

TEST_F(SearchTest, EachDialogWorksWithTheKeyboardAlone) {
    SetText({"one two", "two"});
    TFindDialog& find = OpenFind();
    ExpectDistinctAltKeys(find);
    // Typed first: without a find text the buttons that search are disabled and Tab passes them.
    QTest::keyClicks(&Part<QLineEdit>(find, "FindEdit"), QStringLiteral("two"));
    // From the texts through the options to the buttons, and round again; Tab reaches the
    // direction chosen, whichever it is.
    ExpectTabOrder(find, {{"FindEdit", QStringLiteral("&Что:")},
                          {"MatchCaseBox", QStringLiteral("С &учетом регистра")},
                          {"DownButton", QStringLiteral("В&низ")},
                          {"FindNextBtn", QStringLiteral("Найти &далее")},
                          {"CancelBtn", QStringLiteral("Отмена")},
                          {"FindEdit", QStringLiteral("&Что:")}});
    // An arrow chooses the other direction, and Tab comes to that one from then on.
    Part<QRadioButton>(find, "DownButton").setFocus();
    SendKey(&find, Qt::Key_Left);
    EXPECT_TRUE(Part<QRadioButton>(find, "UpButton").isChecked());
    Part<QLineEdit>(find, "FindEdit").setFocus();
    ExpectTabOrder(find, {{"FindEdit", QStringLiteral("&Что:")},
                          {"MatchCaseBox", QStringLiteral("С &учетом регистра")},
                          {"UpButton", QStringLiteral("&Вверх")}});
    Part<QRadioButton>(find, "UpButton").setFocus();
    SendKey(&find, Qt::Key_Right);
    EXPECT_TRUE(Part<QRadioButton>(find, "DownButton").isChecked());
    Part<QLineEdit>(find, "FindEdit").setFocus();
    // Alt with the underlined letter: Д finds. The button shows itself pressed for a moment first.
    QTest::sendKeyEvent(QTest::Click, &find, static_cast<Qt::Key>(0x0414), QStringLiteral("д"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Caret() == zt::TCaretPos{7, 0}; }, test::kWindowWaitMs));
    SendKey(&find, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());

    TReplaceDialog& replace = OpenReplace();
    ExpectDistinctAltKeys(replace);
    QTest::keyClicks(&Part<QLineEdit>(replace, "FindEdit"), QStringLiteral("two"));
    ExpectTabOrder(replace, {{"FindEdit", QStringLiteral("&Что:")},
                             {"ReplaceEdit", QStringLiteral("Ч&ем:")},
                             {"MatchCaseBox", QStringLiteral("С &учетом регистра")},
                             {"FindNextBtn", QStringLiteral("Найти &далее")},
                             {"ReplaceBtn", QStringLiteral("&Заменить")},
                             {"ReplaceAllBtn", QStringLiteral("Заменить &все")},
                             {"CancelBtn", QStringLiteral("Отмена")},
                             {"FindEdit", QStringLiteral("&Что:")}});
    // Enter in the replace text finds, it does not replace.
    Part<QLineEdit>(replace, "ReplaceEdit").setFocus();
    QTest::keyClicks(&Part<QLineEdit>(replace, "ReplaceEdit"), QStringLiteral("2"));
    SendKey(&replace, Qt::Key_Return);
    EXPECT_EQ(Selected(), "two");
    EXPECT_EQ(Caret(), (zt::TCaretPos{3, 1}));
    EXPECT_EQ(Line(1), "two");
    // Alt+З replaces.
    QTest::sendKeyEvent(QTest::Click, &replace, static_cast<Qt::Key>(0x0417), QStringLiteral("з"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line(1) == "2"; }, test::kWindowWaitMs));
}

// A screen reader takes each dialog as it shows: the texts with their labels, the options, then
// the buttons of the right-hand column.
TEST_F(SearchTest, EachDialogReadsInTheOrderItShows) {
    TFindDialog& find = OpenFind();
    Fill(find, "FindEdit", QStringLiteral("два"));
    EXPECT_EQ(test::SpokenOrder(find),
              (QStringList{"label: Что:", "edit: Что: = два", "check box: Только слово целиком",
                           "check box: С учетом регистра", "group: Направление", "radio button: Вверх",
                           "radio button: Вниз", "button: Найти далее", "button: Отмена"}));
    SendKey(&find, Qt::Key_Escape);
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("два"));
    EXPECT_EQ(test::SpokenOrder(replace),
              (QStringList{"label: Что:", "edit: Что: = два", "label: Чем:", "edit: Чем: = ",
                           "check box: Только слово целиком", "check box: С учетом регистра", "button: Найти далее",
                           "button: Заменить", "button: Заменить все", "button: Отмена"}));
}

TEST_F(SearchTest, EnterFindsTheNextOccurrenceAndTheFocusStaysInTheDialog) {
    SetText({"one two", "two three"});
    TFindDialog& find = OpenFind();
    QTest::keyClicks(&Part<QLineEdit>(find, "FindEdit"), QStringLiteral("two"));
    SendKey(&find, Qt::Key_Return);
    EXPECT_EQ(Selected(), "two");
    EXPECT_EQ(Caret(), (zt::TCaretPos{7, 0}));
    EXPECT_EQ(QApplication::activeWindow(), &find);
    Click(find, "FindNextBtn");
    EXPECT_EQ(Caret(), (zt::TCaretPos{3, 1}));
    EXPECT_EQ(Status(), QStringLiteral("Строка: 2    Позиция: 4"));

    // Up from there: the occurrence before.
    Part<QRadioButton>(find, "UpButton").setChecked(true);
    Click(find, "FindNextBtn");
    EXPECT_EQ(Caret(), (zt::TCaretPos{0, 1}));
}

TEST_F(SearchTest, AMissLeavesTheTextAndSaysSoInTheStatusLineUntilTheCaretMoves) {
    SetText({"abc"});
    TFindDialog& find = OpenFind();
    Fill(find, "FindEdit", QStringLiteral("zzz"));
    Click(find, "FindNextBtn");
    EXPECT_EQ(Caret(), (zt::TCaretPos{0, 0}));
    EXPECT_EQ(Status(), QStringLiteral("Строка: 1    Позиция: 1    Текст не найден"));
    BackToEditor();
    Press(Qt::Key_Right);
    EXPECT_EQ(Status(), QStringLiteral("Строка: 1    Позиция: 2"));
}

TEST_F(SearchTest, TheDialogKeepsItsTextsAndOptionsAndIsNotFilledFromTheSelection) {
    SetText({"word other"});
    TFindDialog& find = OpenFind();
    Fill(find, "FindEdit", QStringLiteral("other"));
    Part<QCheckBox>(find, "MatchCaseBox").setChecked(true);
    Part<QRadioButton>(find, "UpButton").setChecked(true);
    // Esc closes it.
    SendKey(&find, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());

    Form().Editor().MoveCaret(4, 0);
    Form().Editor().ExtendSelection();
    TFindDialog& again = OpenFind();
    EXPECT_EQ(&again, &find);
    EXPECT_EQ(Part<QLineEdit>(again, "FindEdit").text(), QStringLiteral("other"));
    EXPECT_TRUE(Part<QCheckBox>(again, "MatchCaseBox").isChecked());
    EXPECT_TRUE(Part<QRadioButton>(again, "UpButton").isChecked());
    // Opening it again while it is open brings it to the front.
    BackToEditor();
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(BecomesActive(&find));
}

TEST_F(SearchTest, CyrillicTypedInTheDialogFindsTheWordInCapitals) {
    SetText({"x " + kPRIVET});
    TFindDialog& find = OpenFind();
    Fill(find, "FindEdit", QStringLiteral("привет"));
    Click(find, "FindNextBtn");
    EXPECT_EQ(Selected(), kPRIVET);
    // Matching case, the capitals are another word.
    Form().Editor().MoveCaret(0, 0);
    Form().Editor().ResetSelection();
    Part<QCheckBox>(find, "MatchCaseBox").setChecked(true);
    Click(find, "FindNextBtn");
    EXPECT_TRUE(Form().Editor().SelectionEmpty());
}

TEST_F(SearchTest, ReplaceSelectsThenReplacesAndTheEditorTakesTheFocus) {
    SetText({"a cat, a Cat"});
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("cat"));
    Fill(replace, "ReplaceEdit", QStringLiteral("кот"));
    Click(replace, "ReplaceBtn");
    EXPECT_EQ(Line(0), "a cat, a Cat");
    EXPECT_EQ(Selected(), "cat");
    EXPECT_EQ(QApplication::activeWindow(), &replace);

    Click(replace, "ReplaceBtn");
    // «кот» in Windows-1251; the next occurrence, in capitals, is selected.
    EXPECT_EQ(Line(0).substr(0, 12), "a \xea\xee\xf2, a Cat");
    EXPECT_EQ(Selected(), "Cat");
    EXPECT_TRUE(BecomesActive(form_.get()));
    EXPECT_TRUE(Form().EditorHasFocus());
    EXPECT_TRUE(replace.isVisible());
    EXPECT_TRUE(Form().Editor().CanUndo()) << "an edit, which marks the document";
    EXPECT_TRUE(dialogs_.Boxes.empty());
}

TEST_F(SearchTest, ReplaceAllFromTheMiddleAsksOnceThenCountsEveryReplacement) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SetText({"x1", "x2", "X3", "x4"});
        // The occurrence on the third line selected, the caret after it.
        Form().Editor().MoveCaret(0, 2);
        Form().Editor().ResetSelection();
        Form().Editor().MoveCaret(1, 2);
        Form().Editor().ExtendSelection();
        dialogs_.Boxes.clear();
        dialogs_.Answer(yes ? mbYes : mbNo);
        TReplaceDialog& replace = OpenReplace();
        Fill(replace, "FindEdit", QStringLiteral("x"));
        Fill(replace, "ReplaceEdit", QStringLiteral("yx"));
        Click(replace, "ReplaceAllBtn");

        ASSERT_EQ(dialogs_.Boxes.size(), 2u);
        EXPECT_EQ(dialogs_.Boxes[0].Type, TMsgDlgType::Confirmation);
        EXPECT_EQ(dialogs_.Boxes[0].Text, QStringLiteral("Достигнут конец документа. Продолжить поиск сначала?"));
        EXPECT_EQ(dialogs_.Boxes[0].Buttons, TMsgDlgButtons(mbYes | mbNo));
        EXPECT_EQ(dialogs_.Boxes[1].Type, TMsgDlgType::Information);
        EXPECT_EQ(dialogs_.Boxes[1].Buttons, TMsgDlgButtons(mbOK));
        if (yes) {
            // The second pass finds the first pass's replacements again: «yx» holds «x».
            EXPECT_EQ(dialogs_.Boxes[1].Text, QStringLiteral("Поиск закончен выполнен. Выполнено замен: 6"));
            EXPECT_EQ(Line(0), "yx1");
            EXPECT_EQ(Line(2), "yyx3");
            EXPECT_EQ(Caret(), (zt::TCaretPos{0, 0}));
        } else {
            EXPECT_EQ(dialogs_.Boxes[1].Text, QStringLiteral("Поиск закончен выполнен. Выполнено замен: 2"));
            EXPECT_EQ(Line(0), "x1");
            EXPECT_EQ(Line(3), "yx4");
        }
        EXPECT_TRUE(BecomesActive(form_.get()));
        EXPECT_TRUE(Form().EditorHasFocus());
    }
}

// The user reads the question and the count over the window: its status line and commands show
// the text as it stands then, not as it stood before replacing began.
TEST_F(SearchTest, WhileReplaceAllAsksTheWindowShowsWhereTheCaretStands) {
    SetText({"x1", "x2"});
    Form().Editor().MoveCaret(0, 1);
    Form().Editor().ResetSelection();
    Form().Editor().MoveCaret(1, 1);
    Form().Editor().ExtendSelection();
    std::vector<QString> statuses;
    std::vector<bool> cutEnabled;
    std::vector<bool> undoEnabled;
    dialogs_.OnBox = [&](const test::TScriptedDialogHost::TBox&) {
        statuses.push_back(Status());
        cutEnabled.push_back(Form().Item("CutMI")->isEnabled());
        undoEnabled.push_back(Form().Item("UndoMI")->isEnabled());
    };
    dialogs_.Answer(mbYes);
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("x"));
    Fill(replace, "ReplaceEdit", QStringLiteral("yy"));
    Click(replace, "ReplaceAllBtn");
    dialogs_.OnBox = {};

    ASSERT_EQ(statuses.size(), 2u);
    // The question: after the replacement on the second line; the count: at the start.
    EXPECT_EQ(statuses[0].toStdString(), "Строка: 2    Позиция: 3");
    EXPECT_EQ(statuses[1].toStdString(), "Строка: 1    Позиция: 1");
    EXPECT_EQ(cutEnabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(undoEnabled, (std::vector<bool>{true, true}));
    EXPECT_EQ(Status().toStdString(), "Строка: 1    Позиция: 1");
}

TEST_F(SearchTest, ReplaceAllStartedAtTheTopCountsWithoutAQuestion) {
    SetText({"ab ab", "ab"});
    // Selected backwards, so that the caret stands at the very start.
    Form().Editor().MoveCaret(2, 0);
    Form().Editor().ResetSelection();
    Form().Editor().MoveCaret(0, 0);
    Form().Editor().ExtendSelection();
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("AB"));
    Fill(replace, "ReplaceEdit", QStringLiteral("c"));
    Click(replace, "ReplaceAllBtn");
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, QStringLiteral("Поиск закончен выполнен. Выполнено замен: 3"));
    EXPECT_EQ(Line(0), "c c");
    EXPECT_EQ(Line(1), "c");
}

// However many replacements there are, past the history's limit of 100 too, one Undo takes the
// whole replace all back, both passes, and one Redo makes it again; a single Replace is one step.
TEST_F(SearchTest, ReplaceAllIsOneStepOfTheHistory) {
    std::vector<std::string> lines{"x", "keep"};
    for (int i = 0; i < 150; ++i) lines.push_back("x" + std::to_string(i));
    SetText(lines);
    // A step before, which the Undo of replace all leaves alone.
    Form().Editor().MoveCaret(4, 1);
    Form().Editor().ResetSelection();
    FocusEditor();
    Press(Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    ASSERT_EQ(Line(1), "keep!");
    // The occurrence on the third line selected, so that the second pass takes the first one.
    SelectText(Form().Editor(), {0, 2}, {1, 2});
    dialogs_.Answer(mbYes);
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("x"));
    Fill(replace, "ReplaceEdit", QStringLiteral("y"));
    Click(replace, "ReplaceAllBtn");
    ASSERT_EQ(dialogs_.Boxes.size(), 2u);
    EXPECT_EQ(dialogs_.Boxes[1].Text, QStringLiteral("Поиск закончен выполнен. Выполнено замен: 151"));
    EXPECT_EQ(Line(0), "y");
    EXPECT_EQ(Line(151), "y149");

    BackToEditor();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Line(0), "x");
    EXPECT_EQ(Line(2), "x0");
    EXPECT_EQ(Line(151), "x149");
    EXPECT_EQ(Line(1), "keep!");
    Press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Line(0), "y");
    EXPECT_EQ(Line(151), "y149");
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Line(1), "keep");
    EXPECT_FALSE(Form().IsEnabled("UndoMI"));

    // Replace, one occurrence at a time: a step each.
    SelectText(Form().Editor(), {0, 2}, {1, 2});
    replace.show();
    Click(replace, "ReplaceBtn");
    Click(replace, "ReplaceBtn");
    EXPECT_EQ(Line(2), "y0");
    EXPECT_EQ(Line(3), "y1");
    BackToEditor();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Line(2), "y0");
    EXPECT_EQ(Line(3), "x1");
}

TEST_F(SearchTest, ReplaceAllWithNothingSelectedOnlyFindsTheFirstOccurrence) {
    SetText({"one", "two"});
    Form().Editor().MoveCaret(1, 0);
    Form().Editor().ResetSelection();
    TReplaceDialog& replace = OpenReplace();
    Fill(replace, "FindEdit", QStringLiteral("two"));
    Click(replace, "ReplaceAllBtn");
    EXPECT_EQ(Selected(), "two");
    EXPECT_EQ(Line(1), "two");
    EXPECT_TRUE(dialogs_.Boxes.empty());
    EXPECT_EQ(QApplication::activeWindow(), &replace);
    // Nothing after it: no count, and the status line says the text is not found.
    Form().Editor().MoveCaret(3, 1);
    Form().Editor().ResetSelection();
    Click(replace, "ReplaceAllBtn");
    EXPECT_TRUE(dialogs_.Boxes.empty());
    EXPECT_TRUE(Status().endsWith(QStringLiteral("Текст не найден")));
}

}  // namespace
}  // namespace tovu::testing
