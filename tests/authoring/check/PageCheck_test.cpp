// The page check on small pages: which hints it gives and where (line:column from 1).
#include "PageCheck.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace authoring {
namespace {

// Every hint as "key line:column+length".
std::vector<std::string> Hints(std::string_view text, bool isUtf8 = true, TPageKind kind = TPageKind::Html) {
    // The hints stay in the order CheckPage gives them, so the tests that compare these lists
    // check the order as well as the content.
    std::vector<std::string> out;
    for (const TPageHint& hint : CheckPage(text, isUtf8, kind)) {
        out.push_back(std::string(HintKey(hint.Kind)) + " " + std::to_string(hint.Line + 1) + ":" +
                      std::to_string(hint.Column + 1) + "+" + std::to_string(hint.Length));
    }
    return out;
}

// A valid page around body, its head holding extra.
std::string Page(std::string_view body, std::string_view extra = "") {
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>Проба</title>\n" +
           std::string(extra) + "</head>\n<body>\n" + std::string(body) + "</body>\n</html>\n";
}

// The line of the first body line in Page().
constexpr int kBody = 8;

// Takes positions already counted from 1 and adds nothing. Its format has to stay the same as that
// of Hints, as the tests compare the two as plain strings.
std::string At(std::string_view key, int line, int column, int length) {
    return std::string(key) + " " + std::to_string(line) + ":" + std::to_string(column) + "+" + std::to_string(length);
}

// Guards against false alarms: one hint on any of this markup fails the test. It includes cases
// that are easy to get wrong, such as <li> without an end tag, an element name with a hyphen, and
// "<" and "<b>" inside a script.
TEST(PageCheck, ValidHtml5WithCurrentElementsGivesNoHint) {
    const std::string body =
        "<header><nav><a href=\"#main\">К тексту</a></nav></header>\n"
        "<main id=\"main\">\n"
        "<article><section><h1>Заголовок 👩‍💻</h1>\n"
        "<p data-id=\"1\" aria-label=\"абзац\" hidden>Текст <mark>метка</mark> <time "
        "datetime=\"2024-01-01\">день</time>"
        "</p>\n"
        "<figure><picture><source srcset=\"a.webp\" type=\"image/webp\"><img src=\"a.png\" alt=\"рисунок\" "
        "loading=\"lazy\" width=\"10\" height=\"10\"></picture><figcaption>подпись</figcaption></figure>\n"
        "<video controls src=\"v.mp4\"><track kind=\"captions\" src=\"c.vtt\"></video><audio controls "
        "src=\"a.mp3\"></audio>\n"
        "<template id=\"t\"><p>шаблон</p></template>\n"
        "<search><form action=\"/find\"><input type=\"search\" name=\"q\" required><button>Найти</button></form>"
        "</search>\n"
        "<details><summary>Ещё</summary><p>Скрытое</p></details><dialog id=\"d\">Окно</dialog>\n"
        "<div popover id=\"p\">Всплывает</div><button popovertarget=\"p\">Открыть</button>\n"
        "<p>Слот: <slot name=\"x\">запасной текст</slot>, <my-card size=\"2\">своё</my-card></p>\n"
        "<ul><li>один<li>два</ul><br><hr><p>Tom &amp; Jerry &copy; 2024, 1 &lt; 2</p>\n"
        "</section></article>\n"
        "</main>\n"
        "<footer><address>адрес</address></footer>\n"
        "<script>if (a < b) document.write(\"<b>\");</script>\n";
    // The numbers without a unit are all legal here: zero margins, line-height, z-index, opacity
    // and a custom property. The vendor prefix and !important must pass as well.
    const std::string style =
        "<style>\n"
        "body { margin: 0 auto; max-width: 40em; font: 16px/1.5 Georgia, serif; }\n"
        "h1 { color: #C00; background-color: rgb(255 255 255 / 50%); border-bottom: 1px solid currentColor; }\n"
        "@media (max-width: 600px) { nav a:hover { text-decoration: none !important; } }\n"
        "p { line-height: 1.4; z-index: 2; opacity: .9; --gap: 10; -webkit-hyphens: auto; }\n"
        "</style>\n";
    // The style goes in as extra, so it stands in the head and not in the body.
    EXPECT_EQ(Hints(Page(body, style)), std::vector<std::string>{});
}

// The lengths show what a hint marks. For a tag it is the bracket and the name without the closing
// bracket, so "<b" is 2 and "</b" is 3. An obsolete attribute is marked whole, as bgcolor="red"
// with 13, but an unknown one by its name alone, as foo with 3.
TEST(PageCheck, HintsOfSmallPagesAndWhereTheyStand) {
    struct TCase {
        std::string Name;
        std::string Text;
        std::vector<std::string> Hints;
    };
    // In the crossed tags, </b> also ends the <i> still open inside it. The <i> at column 7 is
    // therefore unclosed, and the </i> at column 15 finds nothing left to close. In the case with
    // the far charset, 1100 filler characters push the declaration past the first 1024 bytes,
    // where HTML requires it to be, so it counts as missing though it is there.
    const TCase cases[] = {
        {"unclosed <b> before the paragraph's end",
         Page("<p>Привет, <b>мир</p>\n"),
         {At("unclosed-tag", kBody, 12, 2)}},
        {"unclosed <div> at the body's end", Page("<div>\n<p>x</p>\n"), {At("unclosed-tag", kBody, 1, 4)}},
        {"stray end tags",
         Page("<p>a</b></p>\n</p>\n"),
         {At("stray-end-tag", kBody, 5, 3), At("stray-end-tag", kBody + 1, 1, 3)}},
        {"tags crossed",
         Page("<p><b><i>x</b></i></p>\n"),
         {At("unclosed-tag", kBody, 7, 2), At("stray-end-tag", kBody, 15, 3)}},
        {"a second <b> meant to close the first", Page("<p><b>x<b>y</p>\n"), {At("unclosed-tag", kBody, 8, 2)}},
        {"missing alt",
         Page("<p><img src=\"a.png\"> <img src=\"b.png\" alt=\"\"></p>\n"),
         {At("missing-alt", kBody, 4, 4)}},
        {"obsolete attribute and element",
         Page("<table bgcolor=\"red\"><tr><td>1</td></tr></table>\n<font color=\"red\">x</font>\n"),
         {At("obsolete-attribute", kBody, 8, 13), At("obsolete-element", kBody + 1, 1, 5)}},
        {"unknown tag and attribute, known new ones",
         Page("<blah>x</blah><p foo=\"1\" loading=\"lazy\">y</p><img src=\"a\" alt=\"a\" loading=\"lazy\">\n"),
         {At("unknown-element", kBody, 1, 5), At("unknown-attribute", kBody, 18, 3),
          At("unknown-attribute", kBody, 26, 7)}},
        {"repeated attribute and id",
         Page("<p class=\"a\" class=\"b\" id=\"x\">1</p><p id=\"x\">2</p>\n"),
         {At("repeated-attribute", kBody, 14, 5), At("repeated-id", kBody, 39, 6)}},
        {"entities in text, not in an address",
         Page("<p><a href=\"?a=1&b=2\">x</a> &nbp; &copy 2024</p>\n"),
         {At("unknown-entity", kBody, 29, 4), At("entity-semicolon", kBody, 35, 5)}},
        {"a quote never closed",
         Page("<p class=\"a>x</p>\n<p>y\" id=\"z\">w</p>\n"),
         {At("missing-quote", kBody, 10, 1)}},
        {"comment never closed", Page("<p>x</p>\n<!-- забыто\n"), {At("bad-comment", kBody + 1, 1, 4)}},
        {"<p> right in a table",
         Page("<table><p>x</p><tr><td>1</td></tr></table>\n"),
         {At("not-allowed-here", kBody, 8, 2)}},
        {"second <body>", Page("<body>\n"), {At("misplaced-tag", kBody, 1, 5)}},
        {"no doctype, no title, no charset",
         "<html>\n<head>\n</head>\n<body>\n<p>Привет</p>\n</body>\n</html>\n",
         {At("missing-doctype", 1, 1, 5), At("missing-title", 2, 1, 5), At("missing-charset", 2, 1, 5)}},
        {"a charset far from the start",
         "<!DOCTYPE html>\n<html><head><title>т</title>\n<!--" + std::string(1100, 'x') +
             "-->\n<meta charset=\"utf-8\"></head><body></body></html>\n",
         {At("missing-charset", 4, 1, 5)}},
        {"ASCII text needs no charset",
         "<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>Hello</p></body></html>\n",
         {}},
        {"CSS in a style block and a style attribute",
         Page("<p style=\"colr: red; width: 10\">x</p>\n",
              "<style>\np { color: redd; margin: 10px\n padding: 1px }\n</style>\n"),
         {At("css-bad-colour", 7, 12, 4), At("css-missing-semicolon", 7, 26, 4),
          At("css-unknown-property", kBody + 4, 11, 4), At("css-missing-unit", kBody + 4, 29, 2)}},
    };
    // Every case runs even after one fails, and its name tells which.
    for (const TCase& c : cases) EXPECT_EQ(Hints(c.Text), c.Hints) << c.Name;
}

// Here the text is the style sheet itself, so positions count from its own first line, without the
// page around it.
TEST(PageCheck, HintsOfStyleSheets) {
    struct TCase {
        std::string Name;
        std::string Text;
        std::vector<std::string> Hints;
    };
    const TCase cases[] = {
        {"unknown property, with the one meant", "p { colr: red; }\n", {At("css-unknown-property", 1, 5, 4)}},
        {"missing semicolon", "p {\n  color: red\n  background: blue;\n}\n", {At("css-missing-semicolon", 2, 10, 3)}},
        {"missing colon", "p { color red; }\n", {At("css-missing-colon", 1, 5, 5)}},
        {"missing brace", "p { color: red;\nh1 { color: blue; }\n", {At("css-unclosed-block", 1, 3, 1)}},
        {"stray brace", "p { color: red; }\n}\n", {At("css-stray-brace", 2, 1, 1)}},
        {"value without its unit",
         "div { width: 100; margin: 0 10 auto; line-height: 1.5; }\n",
         {At("css-missing-unit", 1, 14, 3), At("css-missing-unit", 1, 29, 2)}},
        {"bad colours",
         "a { color: #ff00f; border-color: red bleu; background: #zzz url(a.png); }\n",
         {At("css-bad-colour", 1, 12, 6), At("css-bad-colour", 1, 38, 4), At("css-bad-colour", 1, 56, 4)}},
        {"comments, strings and functions are no values",
         "/* width: 10\n color: redd */ p { content: \"a; } b\"; width: calc(100% - 10px); color: rgb(1 2 3); "
         "background: url(data:image/png;base64,AAA=); }\n",
         {}},
        {"at-rules",
         "@import url(a.css);\n@font-face { font-family: X; src: url(x.woff2); }\n@keyframes k { from "
         "{ opacity: 0 } 50% { opacity: 1 } }\n@media print { p { colr: red } }\n",
         {At("css-unknown-property", 4, 20, 4)}},
    };
    // The kind makes CheckPage read the text as CSS; with the default it would be taken for an
    // HTML page.
    for (const TCase& c : cases) EXPECT_EQ(Hints(c.Text, true, TPageKind::StyleSheet), c.Hints) << c.Name;
}

// The other tests look at keys and positions; this one holds the wording shown to the user.
TEST(PageCheck, TheSentencesSayWhatIsWrongInRussian) {
    const std::string page =
        "<html>\n<head><title>т</title></head>\n<body bgcolor=\"red\">\n<p>Привет <b>мир\n</p>\n"
        "<img src=\"a.png\">\n<style>p { colr: red }</style>\n</body>\n</html>\n";
    std::vector<std::string> texts;
    for (const TPageHint& hint : CheckPage(page, true, TPageKind::Html)) texts.push_back(hint.Text);
    const std::vector<std::string> expected = {
        "Нет <!DOCTYPE html> в начале: без него браузер показывает страницу по старым правилам",
        "Нет <meta charset>: браузер может показать буквы неверно",
        "Атрибут bgcolor устарел: задайте цвет в CSS (background-color)",
        "Тег <b> открыт в строке 4, но не закрыт до </p>",
        "У рисунка нет атрибута alt: его прочтёт тот, кто не видит рисунка",
        "В CSS нет свойства colr: может быть, color?",
    };
    // Compares the whole list, so an extra hint, a lost one or a changed order fails too.
    EXPECT_EQ(texts, expected);
}

TEST(PageCheck, ColumnsAreTheCharactersTheUserSees) {
    // Before the fault: a family emoji of three code points and a letter with a combining accent,
    // one column each in a UTF-8 page.
    const std::string utf8Line = "<p>👩‍💻 е́ <b>x</p>\n";
    // The columns are <p> 1 to 3, the emoji 4, a space 5, the accented letter 6, a space 7, and so
    // <b> at 8. Counted in code points it would be 11.
    EXPECT_EQ(Hints(Page(utf8Line)), std::vector<std::string>{At("unclosed-tag", kBody, 8, 2)});
    // In Windows-1251 a byte is a character: the same letters as one byte each.
    const std::string cp1251 = utf8::Utf8ToCodePage(
        "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1251\"><title>т</title></head><body>\n"
        "<p>Привет <b>мир</p>\n</body></html>\n");
    // <p> takes 3 columns, the six letters 6 and the space 1, which puts <b> at 11. The page
    // declares windows-1251, matching its bytes, so no charset hint joins the one expected.
    EXPECT_EQ(Hints(cp1251, false), std::vector<std::string>{At("unclosed-tag", 3, 11, 2)});
}

// The flag given to CheckPage tells how the file is really stored; the declaration in the text is
// judged against it.
TEST(PageCheck, TheEncodingDeclarationMustMatchTheFile) {
    const std::string declaresUtf8 =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>т</title></head><body>Привет</body></html>\n";
    EXPECT_EQ(Hints(declaresUtf8, true), std::vector<std::string>{});
    // The same page turned into Windows-1251 bytes still claims UTF-8. The hint marks the whole
    // <meta> tag, 22 characters from column 13, right after <html><head>.
    EXPECT_EQ(Hints(utf8::Utf8ToCodePage(declaresUtf8), false),
              std::vector<std::string>{At("wrong-charset", 2, 13, 22)});
    const std::string none = "<!DOCTYPE html>\n<html><head><title>т</title></head><body>Привет</body></html>\n";
    // With no declaration there is no tag to mark, so the hint falls on "<head" at column 7. The
    // Cyrillic text is needed, since a page of plain ASCII gets no such hint.
    EXPECT_EQ(Hints(utf8::Utf8ToCodePage(none), false), std::vector<std::string>{At("missing-charset", 2, 7, 5)});
}

TEST(PageCheck, APageNestedFarTooDeepIsNotParsedForItsStructure) {
    std::string body;
    for (int i = 0; i < 20000; ++i) body += "<div>";
    // One hint at the very start replaces the 20000 unclosed tags that a full reading would have
    // to report.
    EXPECT_EQ(Hints(Page(body)), std::vector<std::string>{At("too-deep", 1, 1, 1)});
    // As deep as pages are, it is.
    std::string deep;
    // The end tags match the start tags in number, so the empty result shows that the structure
    // was read and found in order. The two halves of the test leave the exact limit open, anywhere
    // between this depth and 20000.
    for (int i = 0; i < 200; ++i) deep += "<div>";
    for (int i = 0; i < 200; ++i) deep += "</div>";
    EXPECT_EQ(Hints(Page(deep + "\n")), std::vector<std::string>{});
}

}  // namespace
}  // namespace authoring
