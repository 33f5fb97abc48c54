// The general error handler's text: the user's own errors as they are, the rest in Russian.
#include "UserErrorText.h"

#include "SettingsRegistry.h"
#include "ztErrors.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace tovu {
namespace {

TEST(UserErrorText, ErrorsWrittenForTheUserKeepTheirTextAndOthersAreRussian) {
    const std::string internal =
        "Команда не выполнена из-за внутренней ошибки программы. Подробности записаны в "
        "стандартный поток ошибок.";
    EXPECT_EQ(UserErrorText(settings::ESettingsError("Не удалось записать файл настроек '/x': нет прав на запись.")),
              "Не удалось записать файл настроек '/x': нет прав на запись.");
    EXPECT_EQ(UserErrorText(std::runtime_error("Не удалось создать папку: нет прав на запись")),
              "Не удалось создать папку: нет прав на запись");
    // This text is English and still comes through unchanged, so for this error the kind decides
    // and not the language.
    EXPECT_EQ(UserErrorText(zt::LineIndexError(7)), "Incorrect index of list item 7");
    EXPECT_EQ(UserErrorText(zt::EInvalidOperation("Операция не поддерживается")), "Операция не поддерживается");
    EXPECT_EQ(UserErrorText(std::bad_alloc()), "Недостаточно памяти, чтобы выполнить команду.");
    EXPECT_EQ(UserErrorText(std::out_of_range("vector::_M_range_check")), internal);
    // The same type as the Russian error above, but with no Russian letter in it, so the general
    // message takes its place.
    EXPECT_EQ(UserErrorText(std::runtime_error("Cannot open file \"x\"")), internal);
    // In UTF-8 "é" is two bytes above 0x7F, just as a Cyrillic letter is, so a check for non-ASCII
    // bytes alone would let this text through.
    EXPECT_EQ(UserErrorText(std::runtime_error("café")), internal) << "a letter of Latin-1 is no Russian";
}

}  // namespace
}  // namespace tovu
