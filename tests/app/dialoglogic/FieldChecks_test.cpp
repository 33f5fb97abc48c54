// The rule and key editors' checks at OK: trimming, which field fails first, and its message.
#include "FieldChecks.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// Blanks go only from the ends: the last blank inside "a  b" stays as typed, and a field of
// nothing but blanks becomes "".
TEST(TrimField, SpacesAndControlCharactersGoFromBothEnds) {
    EXPECT_EQ(TrimField("  htt \t\r\n"), "htt");
    // The bytes 0x01 and 0x1F and the space go at the front, the space and 0x7F at the back, while
    // the space inside "m4 -P" stays. A hex escape takes in as many hex digits as follow it, so
    // the space behind \x1F also ends the escape.
    EXPECT_EQ(TrimField("\x01\x1F m4 -P \x7F"), "m4 -P");
    EXPECT_EQ(TrimField("a  b"), "a  b");
    EXPECT_EQ(TrimField(" \t "), "");
    // A no-break space is a character of the text, not a blank.
    EXPECT_EQ(TrimField("\xC2\xA0х\xC2\xA0"), "\xC2\xA0х\xC2\xA0");
    EXPECT_EQ(TrimField(" Шаблоны "), "Шаблоны");
}

// Emptiness is judged after trimming, so " \t" fails like "". With both fields empty the mask is
// the one reported. A bar is refused in the mask and the command but kept in the description.
TEST(CheckRuleFields, TheFirstFieldThatFailsWithItsMessage) {
    const struct {
        const char* What;
        TRuleFields Fields;
        // No value means that the fields pass; Message is then not compared.
        std::optional<TRuleField> Fails;
        std::string_view Message;
    } cases[] = {
        {"all there", {"htt", "htt", "Шаблоны"}, std::nullopt, {}},
        {"no description", {"htt", "htt", ""}, std::nullopt, {}},
        {"empty mask", {"", "htt", "d"}, TRuleField::Mask, kEmptyMaskMsg},
        {"blank mask", {" \t", "htt", "d"}, TRuleField::Mask, kEmptyMaskMsg},
        {"both empty: the mask first", {"", "", ""}, TRuleField::Mask, kEmptyMaskMsg},
        {"empty command", {"htt", "  ", "d"}, TRuleField::Command, kEmptyCommandMsg},
        {"a bar in the mask", {"a|b", "htt", ""}, TRuleField::Mask, kBarInFieldMsg},
        {"a bar in the command", {"htt", "htt|x", ""}, TRuleField::Command, kBarInFieldMsg},
        {"a bar in the description stays", {"htt", "htt", "a|b"}, std::nullopt, {}},
    };
    // Each case is copied because CheckRuleFields trims the fields it is given in place, and the
    // table is const.
    for (auto c : cases) {
        const auto error = CheckRuleFields(c.Fields);
        // A fatal check: if an error came where none is expected, the lines below would read the
        // empty c.Fails.
        ASSERT_EQ(error.has_value(), c.Fails.has_value()) << c.What;
        if (error) {
            EXPECT_EQ(error->Which, *c.Fails) << c.What;
            EXPECT_EQ(error->Message, c.Message) << c.What;
        }
    }
}

// The check changes its argument, so the caller finds the trimmed texts in the same struct
// afterwards, whatever the result.
TEST(CheckRuleFields, TheFieldsStayTrimmed) {
    TRuleFields fields{" HTT ", "\thtt -x ", " Шаблоны \r\n"};
    EXPECT_FALSE(CheckRuleFields(fields));
    EXPECT_EQ(fields.Mask, "HTT");
    EXPECT_EQ(fields.Command, "htt -x");
    EXPECT_EQ(fields.Description, "Шаблоны");
    // Trimmed though the check fails.
    TRuleFields failing{"  ", " htt ", " d "};
    // The blank mask is the field that fails, yet the command and the description behind it are
    // trimmed too: trimming does not stop at the first error.
    EXPECT_TRUE(CheckRuleFields(failing));
    EXPECT_EQ(failing.Command, "htt");
    EXPECT_EQ(failing.Description, "d");
}

// The blanks go first, then a leading "*." or ".": " *.HTT " becomes "*.HTT" and then "HTT". A dot
// further in stays, as in "tar.gz", and "*" without a dot is kept whole. "*." leaves nothing, so
// it fails as an empty mask.
TEST(CheckRuleFields, AMaskWrittenAsTheListShowsItKeepsTheExtensionOnly) {
    const struct {
        const char* Typed;
        const char* Kept;
        bool Empty;
    } cases[] = {
        {"*.txt", "txt", false},     {".txt", "txt", false}, {" *.HTT ", "HTT", false}, {"txt", "txt", false},
        {"tar.gz", "tar.gz", false}, {"*.", "", true},       {"*", "*", false},
    };
    for (const auto& c : cases) {
        TRuleFields fields{c.Typed, "htt", ""};
        const auto error = CheckRuleFields(fields);
        EXPECT_EQ(fields.Mask, c.Kept) << c.Typed;
        EXPECT_EQ(error.has_value(), c.Empty) << c.Typed;
        if (error) {
            EXPECT_EQ(error->Message, kEmptyMaskMsg) << c.Typed;
        }
    }
}

// The key is checked before the text. A bar is refused only as the key's first character, so "a|"
// passes, and a bar in the text is no error.
TEST(CheckMacroFields, TheFirstFieldThatFailsWithItsMessage) {
    const struct {
        const char* What;
        TMacroFields Fields;
        std::optional<TMacroField> Fails;
        std::string_view Message;
        // The fields as they must be after the call, in failing cases too: the key " \t" is
        // reported as empty and left as "".
        TMacroFields Trimmed;
    } cases[] = {
        {"all there", {"Q", "<h1>\\c</h1>"}, std::nullopt, {}, {"Q", "<h1>\\c</h1>"}},
        {"text trimmed", {" Q ", "  <b>\\s</b>  "}, std::nullopt, {}, {"Q", "<b>\\s</b>"}},
        {"empty key", {"", "x"}, TMacroField::Key, kEmptyKeyMsg, {"", "x"}},
        {"blank key", {" \t", "x"}, TMacroField::Key, kEmptyKeyMsg, {"", "x"}},
        {"both empty: the key first", {"", ""}, TMacroField::Key, kEmptyKeyMsg, {"", ""}},
        {"empty text", {"Q", " "}, TMacroField::Text, kEmptyMacroMsg, {"Q", ""}},
        {"the bar as the key", {"|", "x"}, TMacroField::Key, kBarInFieldMsg, {"|", "x"}},
        // Only the first character makes the shortcut.
        {"a bar after the key", {"a|", "x"}, std::nullopt, {}, {"a|", "x"}},
        {"a bar in the text", {"J", "a|b"}, std::nullopt, {}, {"J", "a|b"}},
    };
    // A copy again, since CheckMacroFields also trims in place.
    for (auto c : cases) {
        const auto error = CheckMacroFields(c.Fields);
        ASSERT_EQ(error.has_value(), c.Fails.has_value()) << c.What;
        if (error) {
            EXPECT_EQ(error->Which, *c.Fails) << c.What;
            EXPECT_EQ(error->Message, c.Message) << c.What;
        }
        // Outside the if, so that the trimming is compared whether or not the check failed.
        EXPECT_EQ(c.Fields.Key, c.Trimmed.Key) << c.What;
        EXPECT_EQ(c.Fields.Text, c.Trimmed.Text) << c.What;
    }
}

// The wording is spelled out here because the other tests compare with the constants, and would
// still pass if a text changed.
TEST(FieldMessages, AsTheUserReadsThem) {
    // Adjacent literals are joined without anything between them, so the space at the end of the
    // first piece is part of the message.
    EXPECT_EQ(kEmptyMaskMsg,
              "Расширение имени файла не может быть пустым! Например, введите 'htt', чтобы "
              "обрабатывать файлы с расширением 'htt'.");
    EXPECT_EQ(kEmptyCommandMsg,
              "Командная строка не может быть пустой! Например, введите 'htt', чтобы указанные "
              "файлы обрабатывались программой 'htt.exe'.");
    EXPECT_EQ(kEmptyKeyMsg, "Поле 'Клавиша' нельзя оставлять пустым.");
    EXPECT_EQ(kEmptyMacroMsg, "Командная строка не может быть пустой! Например, введите '<code>#8#7</code>'.");
}

}  // namespace
}  // namespace tovu
