// Rules and macros taken apart, and the dialogs' filter built from the rules.
#include <gtest/gtest.h>

#include "OpenFilter.h"
#include "SplitEntries.h"

namespace settings {
namespace {

// Pins down how '|'-separated settings strings become TRule and TShortcutEntry values, how those
// are joined back, and how file masks and descriptions end up in the dialogs' filter. Whole values
// are compared, so a part that lands in the wrong field fails the test. Splitting, joining and
// filter building are tested apart and share no state, so the order of the tests does not matter.
TEST(SplitRule, MaskCommandAndDescription) {
    const struct {
        const char* entry;
        TRule rule;
    } cases[] = {
        {"*.htt|htt|Шаблоны для препроцессора HTT", {"*.htt", "htt", "Шаблоны для препроцессора HTT"}},
        {"*.HTT|htt", {"*.htt", "htt", ""}},
        {"*.PHP", {"*.php", "", ""}},
        {"*.ШБЛ|/usr/bin/m4 -P|a|b", {"*.шбл", "/usr/bin/m4 -P", "a|b"}},
        {"|cmd|", {"", "cmd", ""}},
        {"", {"", "", ""}},
    };
    // The mask comes out in lower case, Cyrillic included, while the other parts keep their case.
    // Only the first two bars separate, so "a|b" stays whole as a description.
    for (const auto& c : cases) EXPECT_EQ(SplitRule(c.entry), c.rule) << c.entry;
}

TEST(SplitRule, PartsAreCutAtNineHundredNinetyNineCharacters) {
    const std::string longCommand(1200, 'c');
    EXPECT_EQ(SplitRule("*.x|" + longCommand).Command, std::string(999, 'c'));
    // Characters, not bytes: a Cyrillic letter is never cut in two.
    std::string cyr;
    for (int i = 0; i < 1000; ++i) cyr += "ж";
    const TRule r = SplitRule("*.x|c|" + cyr);
    // The limit covers everything after the first bar, before the command is taken off: "c|" uses
    // 2 of the 999 characters, which leaves 997 letters of two bytes each, 1994 bytes.
    EXPECT_EQ(r.Description.size(), 2u * (999 - 2));
    EXPECT_EQ(r.Description.substr(0, 4), "жж");
}

TEST(SplitShortcut, ShortcutAndText) {
    EXPECT_EQ(SplitShortcut("Ctrl+Alt+C|<code>\\c\\s</code>"), (TShortcutEntry{"Ctrl+Alt+C", "<code>\\c\\s</code>"}));
    EXPECT_EQ(SplitShortcut("Ctrl+Q"), (TShortcutEntry{"Ctrl+Q", ""}));
    // A shortcut entry has two parts, so only its first bar separates.
    EXPECT_EQ(SplitShortcut("Ctrl+1|a|b"), (TShortcutEntry{"Ctrl+1", "a|b"}));
    EXPECT_EQ(SplitShortcut("Ctrl+2|" + std::string(1500, 't')).Text.size(), 999u);
}

// What the settings dialog writes back reads the same when split again.
TEST(JoinEntries, SplitGivesThePartsBack) {
    EXPECT_EQ(JoinRule({"*.htt", "htt", "Шаблоны для препроцессора HTT"}), "*.htt|htt|Шаблоны для препроцессора HTT");
    // The second bar is written even when the description is empty.
    EXPECT_EQ(JoinRule({"*.php", "php -q", ""}), "*.php|php -q|");
    EXPECT_EQ(SplitRule(JoinRule({"*.m4", "m4", "a|b"})), (TRule{"*.m4", "m4", "a|b"}));
    EXPECT_EQ(JoinShortcut({"Ctrl+Alt+C", "<code>\\c\\s</code>"}), "Ctrl+Alt+C|<code>\\c\\s</code>");
    EXPECT_EQ(SplitShortcut(JoinShortcut({"Ctrl+J", "a|b"})), (TShortcutEntry{"Ctrl+J", "a|b"}));
}

TEST(OpenFilter, BuiltFromTheRulesInOrder) {
    EXPECT_EQ(BuildOpenFilter({"*.htt|htt|Шаблоны для препроцессора HTT"}),
              "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Шаблоны для препроцессора HTT (*.htt)|*.htt|"
              "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*");
    EXPECT_EQ(BuildOpenFilter({}),
              "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*");
    // Rules stand between the HTML and the style sheet entries. Without a description the label is
    // just the mask in brackets, leading space included.
    EXPECT_EQ(BuildOpenFilter({"*.A|a|Первый", "*.b|b"}),
              "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Первый (*.a)|*.a| (*.b)|*.b|"
              "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*");
}

}  // namespace
}  // namespace settings
