// The window's keys run once per press, whatever their command does to the focus.
#include "MainFormFixture.h"

#include <QApplication>

#include <string>
#include <vector>

namespace tovu::testing {
namespace {

struct TFunctionKey {
    const char* What;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    authoring::THandlerName Handler;
};

class KeyRouterTest : public MainFormTest, public ::testing::WithParamInterface<TFunctionKey> {};

// A command that runs a modal dialog leaves the window without a focused control until the
// window system gives it back; the press that started it is still on its way up to the window
// then, and must not run the command a second time.
TEST_P(KeyRouterTest, AFunctionKeyWhoseCommandTakesTheFocusRunsOnce) {
    const TFunctionKey& key = GetParam();
    std::vector<std::string> runs;
    Form().ConnectHandler(key.Handler, [&](QObject*) {
        runs.emplace_back(key.Handler.View());
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    });
    FocusEditor();
    Press(key.Key, key.Modifiers);
    EXPECT_EQ(runs, std::vector<std::string>{std::string(key.Handler.View())});

    // The next press of the key is a press of its own.
    FocusEditor();
    Press(key.Key, key.Modifiers);
    EXPECT_EQ(runs.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, KeyRouterTest,
                         ::testing::Values(TFunctionKey{"F9", Qt::Key_F9, Qt::NoModifier, "GoBtnClick"},
                                           TFunctionKey{"F2", Qt::Key_F2, Qt::NoModifier, "SaveBtnClick"},
                                           TFunctionKey{"F3", Qt::Key_F3, Qt::NoModifier, "OpenBtnClick"},
                                           TFunctionKey{"AltF3", Qt::Key_F3, Qt::AltModifier, "CloseBtnClick"},
                                           TFunctionKey{"CtrlF9", Qt::Key_F9, Qt::ControlModifier, "GoBtnClick"}),
                         [](const ::testing::TestParamInfo<TFunctionKey>& info) {
                             return std::string(info.param.What);
                         });

}  // namespace
}  // namespace tovu::testing
