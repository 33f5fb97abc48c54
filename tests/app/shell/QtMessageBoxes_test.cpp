// The message boxes: Russian titles and button texts, plain text, default and Esc buttons, and
// the answer of a box that was really shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "ModalAnswer.h"
#include "QtMessageBoxes.h"
#include "QtWait.h"

namespace tovu::test {
namespace {

// Sorted: the platform's button layout decides where each stands.
QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons()) texts << b->text();
    texts.sort();
    return texts;
}

// Enter at the focused button, as the user presses it.
void pressEnter(QWidget& modal) {
    // The focused widget is null while no window of the application is active. The key then goes
    // to the box itself, which hands Enter to its default button.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &modal, Qt::Key_Return);
}

// Takes its list by value, so an expected list can be written in reading order and still be
// compared with what buttonTexts returns.
QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// The boxes here are only built, never shown, so nothing has to answer them.
TEST(MessageBoxes, EachKindHasItsTitleAndIcon) {
    const struct {
        TMsgDlgType type;
        const char* title;
        QMessageBox::Icon icon;
    } kinds[] = {
        {TMsgDlgType::Warning, "Предупреждение", QMessageBox::Warning},
        {TMsgDlgType::Error, "Ошибка", QMessageBox::Critical},
        {TMsgDlgType::Information, "Информация", QMessageBox::Information},
        {TMsgDlgType::Confirmation, "Подтверждение", QMessageBox::Question},
    };
    for (const auto& k : kinds) {
        const auto box = BuildMessageBox(k.type, QStringLiteral("Текст"), mbOK);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(k.title));
        // The title is added to the message because the loop would otherwise not tell which kind
        // failed.
        EXPECT_EQ(box->icon(), k.icon) << k.title;
        EXPECT_EQ(box->text(), QStringLiteral("Текст"));
    }
}

// The expected Esc button is Cancel where the set has one, No for Yes and No, and OK where it
// stands alone. An empty set still gives a box with OK, so that it can be answered.
TEST(MessageBoxes, ButtonsHaveRussianTextsTheFirstIsDefaultAndEscCancels) {
    const struct {
        TMsgDlgButtons buttons;
        QStringList texts;
        const char* defaultText;
        const char* escapeText;
    } sets[] = {
        {mbYes | mbNo | mbCancel, {"Да", "Нет", "Отмена"}, "Да", "Отмена"},
        {mbOK, {"ОК"}, "ОК", "ОК"},
        {mbOK | mbCancel, {"ОК", "Отмена"}, "ОК", "Отмена"},
        {mbYes | mbNo, {"Да", "Нет"}, "Да", "Нет"},
        {0, {"ОК"}, "ОК", "ОК"},
    };
    for (const auto& s : sets) {
        const auto box = BuildMessageBox(TMsgDlgType::Confirmation, QStringLiteral("?"), s.buttons);
        // The mask is printed as a number on failure, which tells the sets apart.
        EXPECT_EQ(buttonTexts(*box), sorted(s.texts)) << s.buttons;
        // An assertion, not an expectation: the next line uses the pointer, and a box without a
        // default button would crash the whole run. The same holds for the Esc button below.
        ASSERT_TRUE(box->defaultButton());
        EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8(s.defaultText));
        ASSERT_TRUE(box->escapeButton());
        EXPECT_EQ(box->escapeButton()->text(), QString::fromUtf8(s.escapeText));
    }
}

// A page's name may hold "<" and "&": it is shown as written, not as markup.
TEST(MessageBoxes, TheTextIsPlainText) {
    // Holds both a tag and an entity. Read as markup, the tag would vanish and "&amp;" would turn
    // into "&", so the user would see another file name.
    const QString text = QStringLiteral("Текст Web-страницы ''<b>&amp;.html'' не был записан на диск. Записать?");
    const auto box = BuildMessageBox(TMsgDlgType::Warning, text, mbYes | mbNo | mbCancel);
    // This check carries the test: text() gives back the string that was set whatever the format
    // is, so the comparison below could not show that markup is off.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), text);
}

TEST(MessageBoxes, ThePressedButtonIsTheAnswer) {
    const struct {
        const char* press;
        zt::TMsgAnswer answer;
    } cases[] = {{"Да", zt::TMsgAnswer::Yes}, {"Нет", zt::TMsgAnswer::No}, {"Отмена", zt::TMsgAnswer::Cancel}};
    for (const auto& c : cases) {
        // A new object for each case, so no answer can carry over from the case before.
        TQtMessageBoxes boxes;
        QString title;
        QString text;
        // The handler has to be in place before the question is asked, because the call returns
        // only once the box has been answered. It copies the title and text out, as the box is out
        // of reach afterwards.
        TModalAnswer answer([&](QWidget& modal) {
            title = modal.windowTitle();
            text = qobject_cast<QMessageBox*>(&modal)->text();
            ClickButton(modal, QString::fromUtf8(c.press));
        });
        // The question is passed as UTF-8 bytes, and the Cyrillic text checked below shows that it
        // arrives in the box undamaged.
        EXPECT_EQ(boxes.AskYesNoCancel("Записать?"), c.answer) << c.press;
        EXPECT_EQ(title, QStringLiteral("Предупреждение"));
        EXPECT_EQ(text, QStringLiteral("Записать?"));
    }
}

// The question asked while more documents wait for it answers for all of them too.
TEST(MessageBoxes, TheQuestionForAllHasFiveButtonsAndAnswersByEach) {
    const struct {
        const char* press;
        zt::TMsgAnswer answer;
    } cases[] = {{"Да", zt::TMsgAnswer::Yes},
                 {"Нет", zt::TMsgAnswer::No},
                 {"Да для всех", zt::TMsgAnswer::YesToAll},
                 {"Нет для всех", zt::TMsgAnswer::NoToAll},
                 {"Отмена", zt::TMsgAnswer::Cancel}};
    for (const auto& c : cases) {
        TQtMessageBoxes boxes;
        QStringList texts;
        QString title;
        TModalAnswer answer([&](QWidget& modal) {
            title = modal.windowTitle();
            // The texts are read before the click, while the box is still open.
            texts = buttonTexts(*qobject_cast<QMessageBox*>(&modal));
            ClickButton(modal, QString::fromUtf8(c.press));
        });
        EXPECT_EQ(boxes.AskYesNoCancelAll("Записать?"), c.answer) << c.press;
        EXPECT_EQ(title, QStringLiteral("Предупреждение"));
        EXPECT_EQ(texts, sorted({"Да", "Нет", "Отмена", "Да для всех", "Нет для всех"}));
    }
    TQtMessageBoxes boxes;
    // Esc with all five buttons present must give Cancel, not No or "No for all": a stray key may
    // not decide for the documents still waiting.
    TModalAnswer answer([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    EXPECT_EQ(boxes.AskYesNoCancelAll("Записать?"), zt::TMsgAnswer::Cancel);
}

TEST(MessageBoxes, EscapeOrClosingTheQuestionCancels) {
    TQtMessageBoxes boxes;
    {
        // The block ends this handler before the next one is made, so each question has exactly
        // one handler to answer it.
        TModalAnswer answer([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
        EXPECT_EQ(boxes.AskYesNoCancel("Записать?"), zt::TMsgAnswer::Cancel);
    }
    {
        // Closing the window presses no button, yet it has to count as the Esc button does.
        TModalAnswer answer([](QWidget& modal) { modal.close(); });
        EXPECT_EQ(boxes.AskYesNoCancel("Записать?"), zt::TMsgAnswer::Cancel);
    }
}

// The answer is the place of the caption in the list passed in, not the place of the button on the
// screen. With "Да", "Нет", "Удалить", a click on "Удалить" gives 2 wherever the platform puts it.
TEST(MessageBoxes, ABoxOfChoicesAnswersTheIndexOfTheButtonAndEscapeTheOneChosenForIt) {
    const QStringList captions = {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Удалить")};
    // The last argument is the index that Esc answers: 1 is "Нет". The default stays the first
    // caption, so Enter and Esc give different answers here.
    const auto built = BuildChoiceBox(TMsgDlgType::Confirmation, QStringLiteral("Восстановить?"), captions, 1);
    EXPECT_EQ(built->windowTitle(), QStringLiteral("Подтверждение"));
    EXPECT_EQ(built->textFormat(), Qt::PlainText);
    EXPECT_EQ(buttonTexts(*built), sorted(captions));
    ASSERT_TRUE(built->defaultButton());
    EXPECT_EQ(built->defaultButton()->text(), QStringLiteral("Да"));
    ASSERT_TRUE(built->escapeButton());
    EXPECT_EQ(built->escapeButton()->text(), QStringLiteral("Нет"));
    const struct {
        const char* name;
        // A std::function, so that one table can hold clicks, key presses and closing alike.
        std::function<void(QWidget&)> act;
        int index;
    } cases[] = {
        {"Да", [](QWidget& modal) { ClickButton(modal, QStringLiteral("Да")); }, 0},
        {"Удалить", [](QWidget& modal) { ClickButton(modal, QStringLiteral("Удалить")); }, 2},
        {"Enter", [](QWidget& modal) { pressEnter(modal); }, 0},
        {"Esc", [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }, 1},
        {"closed", [](QWidget& modal) { modal.close(); }, 1},
    };
    for (const auto& c : cases) {
        // Built anew for each case: a box that has been run keeps its pressed button, which would
        // spoil the cases where none is clicked.
        const auto box = BuildChoiceBox(TMsgDlgType::Confirmation, QStringLiteral("Восстановить?"), captions, 1);
        TModalAnswer answer(c.act);
        box->exec();
        // The index for Esc is given again and must be the one the box was built with. The result
        // of exec() is not used; the answer is taken from the box.
        EXPECT_EQ(ChosenIndex(*box, 1), c.index) << c.name;
    }
}

TEST(MessageBoxes, ErrorsAndWarningsHaveOneOkButton) {
    QWidget window;
    // The window is declared first, so it outlives the object that uses it as the parent of its
    // boxes.
    TQtMessageBoxes boxes(&window);
    const struct {
        std::function<void()> show;
        const char* title;
    } cases[] = {
        {[&] { boxes.ShowError("Не удалось открыть файл '/site/a.html'"); }, "Ошибка"},
        {[&] { boxes.ShowWarning("Заменено знаков: 3"); }, "Предупреждение"},
    };
    for (const auto& c : cases) {
        QString title;
        QStringList texts;
        // Starts as null, so a box shown without a parent fails the last check.
        QWidget* parent = nullptr;
        TModalAnswer answer([&](QWidget& modal) {
            title = modal.windowTitle();
            texts = buttonTexts(*qobject_cast<QMessageBox*>(&modal));
            parent = modal.parentWidget();
            ClickButton(modal, QStringLiteral("ОК"));
        });
        // Returns only after the handler has clicked OK, so the three variables are filled by the
        // time they are compared.
        c.show();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(texts, QStringList{QStringLiteral("ОК")});
        EXPECT_EQ(parent, &window);
    }
}

TEST(MessageBoxes, MessageDlgAnswersTheButtonOfAnyKind) {
    TModalAnswer answer([](QWidget& modal) { ClickButton(modal, QStringLiteral("Нет")); });
    // The result is the bit of the pressed button, not a zt::TMsgAnswer as from the Ask methods.
    EXPECT_EQ(MessageDlg(TMsgDlgType::Confirmation, QStringLiteral("Заменить?"), mbYes | mbNo | mbCancel), mbNo);
}

TEST(MessageBoxes, EveryButtonHasItsRussianText) {
    const auto box = BuildMessageBox(TMsgDlgType::Information, QStringLiteral("?"), kAllButtons);
    EXPECT_EQ(buttonTexts(*box), sorted({"Да", "Нет", "ОК", "Отмена", "Прервать", "Повторить", "Пропустить", "Все",
                                         "Нет для всех", "Да для всех", "Справка"}));
    // A round trip for each button: a bit of the mask leads to its widget, the widget is clicked,
    // and the box must name the same bit again. Two bits mixed up in either direction would fail.
    for (const TMsgDlgBtn b : BoxButtons(kAllButtons)) {
        QPushButton* button = BoxButton(*box, b);
        ASSERT_NE(button, nullptr) << b;
        // One box serves the whole loop, as each click replaces the answer left by the one before.
        button->click();
        EXPECT_EQ(PressedButton(*box), b) << button->text().toStdString();
    }
}

TEST(MessageBoxes, ACustomBoxHasNoPictureAndTheProgramsName) {
    const auto box = BuildMessageBox(TMsgDlgType::Custom, QStringLiteral("Текст"), mbOK);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("TOVU"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
}

// The bits name the default among the buttons in their order, whatever the platform's layout
// puts where; it takes the focus and comes first when Tab goes round.
TEST(MessageBoxes, TheDefaultBitsChooseTheDefaultAndTheTabOrder) {
    // The default moves to the front and the others keep their order; the list is not rotated.
    // Abort, Retry, Ignore with the second as default gives Retry, Abort, Ignore, where a rotation
    // would give Retry, Ignore, Abort.
    const struct {
        TMsgDlgButtons buttons;
        QStringList tabOrder;
    } sets[] = {
        {mbYes | mbNo | mbDefault2, {"Нет", "Да"}},
        {mbYes | mbNo, {"Да", "Нет"}},
        {mbYes | mbNo | mbCancel | mbDefault3, {"Отмена", "Да", "Нет"}},
        {mbYes | mbNo | mbCancel | mbDefault1, {"Да", "Нет", "Отмена"}},
        {mbAbort | mbRetry | mbIgnore | mbDefault2, {"Повторить", "Прервать", "Пропустить"}},
    };
    for (const auto& s : sets) {
        const auto box = BuildMessageBox(TMsgDlgType::Warning, QStringLiteral("?"), s.buttons);
        // Shown without exec(), so the test keeps control and can send the keys itself.
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get(), kWindowWaitMs));
        box->activateWindow();
        // Focus exists only in an active window; without this wait focusWidget() could still be
        // null below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get(), kWindowWaitMs));
        ASSERT_TRUE(box->defaultButton());
        EXPECT_EQ(box->defaultButton()->text(), s.tabOrder.front());
        QStringList visited;
        // The focus is noted before Tab is pressed, so the first entry is the button focused when
        // the box opens. The last Tab has no check after it.
        for (int i = 0; i < s.tabOrder.size(); ++i) {
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            ASSERT_TRUE(focused) << i;
            visited << focused->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, s.tabOrder);
        box->close();
    }
}

// The delete questions of the settings dialog: Enter answers No.
TEST(MessageBoxes, EnterAnswersTheChosenDefault) {
    // The middle case has no default bit and so answers its first button, Yes; the other two
    // answer their second.
    const struct {
        TMsgDlgButtons buttons;
        TMsgDlgBtn answer;
    } cases[] = {{mbYes | mbNo | mbDefault2, mbNo}, {mbYes | mbNo, mbYes}, {mbOK | mbCancel | mbDefault2, mbCancel}};
    for (const auto& c : cases) {
        TModalAnswer answer(pressEnter);
        EXPECT_EQ(MessageDlgEx(QStringLiteral("Удалить?"), TMsgDlgType::Warning, c.buttons), c.answer) << c.buttons;
    }
}

// The plain box takes no default from the bits.
TEST(MessageBoxes, ThePlainBoxKeepsTheFirstButtonTheDefault) {
    TModalAnswer answer(pressEnter);
    // The same mask gives No through MessageDlgEx in the test above. Here the extra bit must
    // neither change the answer nor add a button.
    EXPECT_EQ(MessageDlg(TMsgDlgType::Warning, QStringLiteral("Удалить?"), mbYes | mbNo | mbDefault2), mbYes);
}

}  // namespace
}  // namespace tovu::test
