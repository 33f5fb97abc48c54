// The parts the authoring commands cut out of a menu item's caption: a tag, an attribute, an
// entity, a property, a value or a selector. Captions are UTF-8 as the menu table holds them; the
// parts are cut at ASCII characters only, so any other text passes through unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// Latin capitals A to Z become small letters; every other byte stays.
[[nodiscard]] std::string LowerAscii(std::string_view text);

// "<H1> - заголовок документа" gives "h1": from the second character (whatever the first is) up to
// the first ">", or to the end when there is none. Empty when nothing is left.
[[nodiscard]] std::string TagOfCaption(std::string_view caption);

// "         ... BGCOLOR - цвет фона" gives "bgcolor": the caption without its outer blanks, after
// the first "... " when it has one, up to the first blank, in small letters. The attribute items
// and the captions of the value submenus ("      ... TARGET - целевое окно") have this form.
[[nodiscard]] std::string AttributeOfCaption(std::string_view caption);

// "&nbsp; - неразрывный пробел" gives "&nbsp;": the caption before its first blank; nullopt for a
// caption without one.
[[nodiscard]] std::optional<std::string> EntityOfCaption(std::string_view caption);

// `ID="" - идентификатор` gives "id=": up to and including the first "=", in small letters;
// nullopt without one.
[[nodiscard]] std::optional<std::string> IdClassOfCaption(std::string_view caption);

// "border-top: рамка сверху" gives "border-top:": up to and including the first ":"; nullopt
// without one.
[[nodiscard]] std::optional<std::string> PropertyOfCaption(std::string_view caption);

// "a:hover - мышка над гиперссылкой" gives "a:hover": the caption before its first " - ", or the
// whole caption when it has none.
[[nodiscard]] std::string SelectorOfCaption(std::string_view caption);

// A value submenu's item: "SIZE = 3" gives "3", "_blank - новое окно" gives "_blank" (after the
// first "= ", up to the first blank).
[[nodiscard]] std::string ValueSubmenuValue(std::string_view itemCaption);

// A value of the context menu: "1 - арабские цифры" gives "1" (up to the first blank).
[[nodiscard]] std::string ValueItemValue(std::string_view itemCaption);

// What a caption says an item means: "<B> - жирный" gives "жирный", "<A> - гиперссылка (без
// адреса)" gives "гиперссылка" (after the first " - ", without a remark in brackets at the end);
// empty without " - ".
[[nodiscard]] std::string_view MeaningOfCaption(std::string_view caption);

// The words of text that blanks separate, in order.
[[nodiscard]] std::vector<std::string_view> WordsOf(std::string_view text);

}  // namespace authoring
