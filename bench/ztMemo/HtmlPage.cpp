// The page generator. A fixed-seed mt19937 and plain modulo keep the bytes the same on every
// standard library.
#include "HtmlPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace memo_bench {

namespace {

// UTF-8 to Windows-1251 for what the word lists hold: Russian letters, Ё ё « » — №.
std::string ToCp1251(std::string_view u) {
    std::string out;
    // Enough for any input, since each character of one, two or three bytes becomes a single byte.
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size();) {
        const auto c = static_cast<unsigned char>(u[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp = 0;
        // 110xxxxx leads two bytes; any other lead byte is taken as one of three. The continuation
        // bytes are read without a check, so the input has to be whole, well-formed UTF-8 with
        // nothing above U+FFFF. П comes as D0 9F: 0x10 << 6 | 0x1F is 0x41F.
        if ((c & 0xE0) == 0xC0) {
            cp = (char32_t{c} & 0x1F) << 6 | (static_cast<unsigned char>(u[i + 1]) & 0x3F);
            i += 2;
        } else {
            cp = (char32_t{c} & 0x0F) << 12 | (char32_t{static_cast<unsigned char>(u[i + 1])} & 0x3F) << 6 |
                 (static_cast<unsigned char>(u[i + 2]) & 0x3F);
            i += 3;
        }
        // Stays for a character none of the cases below knows, so a new sign in the word lists
        // needs its own case here and in the way back in MakeUtf8HtmlPageOfSize. The 64 letters А
        // to я lie in one run in both sets: U+041F gives 0xC0 + 0x0F = 0xCF.
        unsigned char b = '?';
        if (cp >= 0x410 && cp <= 0x44F)
            b = static_cast<unsigned char>(0xC0 + (cp - 0x410));
        else if (cp == 0x401)
            b = 0xA8;
        else if (cp == 0x451)
            b = 0xB8;
        else if (cp == 0xAB || cp == 0xBB)
            b = static_cast<unsigned char>(cp);
        else if (cp == 0x2014)
            b = 0x97;
        else if (cp == 0x2116)
            b = 0xB9;
        out += static_cast<char>(b);
    }
    return out;
}

std::vector<std::string> Cp1251Words(std::initializer_list<std::string_view> words) {
    std::vector<std::string> out;
    for (std::string_view w : words) out.push_back(ToCp1251(w));
    return out;
}

// Builds one page of Windows-1251 text. The head and the closing tags go straight to the page
// through line(); the body is made block by block in block_ and moved over only if the whole block
// fits. Every choice draws from the one generator, so a draw added, removed or moved changes all
// the text after it, and with it what the benchmarks measure.
class PageWriter {
public:
    explicit PageWriter(int lines) : target_(lines) {
        russian_ = Cp1251Words(
            {"страница",  "урок",    "задание",  "ученик",  "учитель", "школа",   "текст",      "абзац",
             "заголовок", "ссылка",  "картинка", "таблица", "список",  "пример",  "цвет",       "шрифт",
             "фон",       "рамка",   "отступ",   "блок",    "элемент", "атрибут", "тег",        "браузер",
             "файл",      "сайт",    "меню",     "кнопка",  "форма",   "поле",    "Москва",     "Россия",
             "история",   "природа", "лес",      "река",    "ёлка",    "подъезд", "объявление", "электричество",
             "красивый",  "новый",   "большой",  "первый",  "важный",  "и",       "в",          "на",
             "с",         "по",      "для",      "не",      "что",     "это",     "как",        "мы",
             "они",       "очень",   "можно",    "нужно",   "здесь",   "был",     "будет",      "«цитата»",
             "—",         "№ 5",     "2024",     "году",    "часто",   "всегда",  "Пётр",       "Наталья",
             "весной",    "осенью",  "город",    "дом",     "улица",   "окно",    "солнце",     "вода"});
        heading_ = Cp1251Words({"Введение", "Глава", "Наш класс", "Домашнее задание", "Новости", "Контакты", "О нас",
                                "Фотографии", "Расписание", "Итоги"});
        placeholder_ = Cp1251Words({"Ваше имя", "Электронная почта", "Телефон", "Сообщение", "Город"});
    }

    // Gives exactly target_ lines. The head takes 210 lines, the two opening tags 2 and the
    // closing tags 3, so a page needs 215 to be whole; below that put() drops what comes after the
    // limit. Call it once: the text is moved out at the end.
    std::string Make() {
        head();
        line(0, "<body>");
        line(1, "<div class=\"page\" id=\"top\">");
        const int closing = 3;
        for (;;) {
            block_.clear();
            body(2);
            // The first block that doesn't fit is thrown away and ends the loop, so no element is
            // cut in half. With a target of 1000, blocks may fill lines up to 997. The draws and
            // section numbers the lost block used are not given back.
            if (count_ + static_cast<int>(block_.size()) > target_ - closing) break;
            for (std::string& s : block_) put(std::move(s));
        }
        // Top up with one-line paragraphs to the exact count.
        while (count_ < target_ - closing) line(2, "<p>" + sentence() + "</p>");
        // These are the 3 lines held back as closing; a longer ending needs that constant raised,
        // or put() would drop its last lines.
        line(1, "</div>");
        line(0, "</body>");
        line(0, "</html>");
        // A member is not moved by a plain return, and a copy would hold the page in memory twice.
        return std::move(out_);
    }

private:
    // A number from 0 to n - 1; n must not be 0.
    unsigned pick(unsigned n) { return static_cast<unsigned>(rng_() % n); }
    // True once in inN draws on average.
    bool chance(unsigned inN) { return pick(inN) == 0; }

    // The one place that writes to out_, so count_ stays equal to its line ends. A string passed
    // in must hold no line break of its own: it would go uncounted, and MakeHtmlPageOfSize splits
    // the page at these breaks.
    void put(std::string s) {
        if (count_ >= target_) return;
        out_ += s;
        out_ += "\r\n";
        ++count_;
    }
    static std::string indent(int depth) { return std::string(static_cast<std::size_t>(2 * depth), ' '); }
    void line(int depth, const std::string& s) { put(indent(depth) + s); }
    // For the parts of the body: only lines gathered in block_ can still be thrown away by Make(),
    // while line() writes for good.
    void add(int depth, const std::string& s) { block_.push_back(indent(depth) + s); }

    // Never empty, which sentence() relies on when it changes the first byte.
    std::string word() {
        static constexpr std::array<std::string_view, 12> latin = {
            "HTML", "CSS", "div", "span", "Internet", "e-mail", "Windows", "OK", "web", "JPEG", "Arial", "px"};
        if (chance(25)) return std::string(latin[pick(latin.size())]);
        return russian_[pick(static_cast<unsigned>(russian_.size()))];
    }

    std::string words(int n) {
        std::string s;
        for (int k = 0; k < n; ++k) {
            if (k) s += ' ';
            s += word();
        }
        return s;
    }

    // One class name, or in a third of the cases two with a blank between them, which may be the
    // same name twice.
    std::string cls() {
        static constexpr std::array<std::string_view, 20> names = {
            "header", "nav",  "menu", "content", "main", "footer", "item",  "card",   "title", "text",
            "lead",   "note", "box",  "row",     "col",  "left",   "right", "active", "photo", "news"};
        std::string s(names[pick(names.size())]);
        if (chance(3)) s += " " + std::string(names[pick(names.size())]);
        return s;
    }

    std::string href() {
        switch (pick(4)) {
            case 0: return "page" + std::to_string(pick(60)) + ".html";
            // Section ids start at 1, so the range takes in each number given so far and also 0,
            // which no section has.
            case 1: return "#sec-" + std::to_string(pick(sectionNo_ + 1));
            case 2: return "https://example.ru/lessons/" + std::to_string(pick(500)) + "/index.html";
            default: return "../images/photo" + std::to_string(pick(300)) + ".jpg";
        }
    }

    std::string sentence() {
        std::string s = words(4 + static_cast<int>(pick(11)));
        // Capital first letter (Cyrillic lower case is 0xE0..0xFF in the code page).
        auto& c = reinterpret_cast<unsigned char&>(s[0]);
        // п is 0xEF and becomes П, 0xCF. The byte has to be unsigned, as a signed char would never
        // reach 0xE0. ё (0xB8), «, —, № and the Latin words lie below the range and stay as they
        // are.
        if (c >= 0xE0) c = static_cast<unsigned char>(c - 0x20);
        if (chance(6)) s += " <b>" + words(2) + "</b>";
        if (chance(8)) s += " <a href=\"" + href() + "\">" + words(1 + static_cast<int>(pick(3))) + "</a>";
        if (chance(10)) s += " <i>" + word() + "</i>";
        s += chance(8) ? "!" : ".";
        return s;
    }

    std::string text(int sentences) {
        std::string s;
        for (int k = 0; k < sentences; ++k) {
            if (k) s += ' ';
            s += sentence();
        }
        return s;
    }

    // Breaks text at blanks so that no piece is longer than width (unless a word is).
    void wrapped(int depth, const std::string& t, std::size_t width) {
        // With "aaa bbb ccc" and a width of 5, the last blank at or before 5 is at 3, giving
        // "aaa"; from 4 the limit is 9 and the blank at 7 gives "bbb"; from 8 the limit passes the
        // end and "ccc" is the rest. A break may also fall at a blank inside a tag, between its
        // name and an attribute.
        std::size_t start = 0;
        while (start < t.size()) {
            std::size_t end = start + width;
            if (end >= t.size()) {
                end = t.size();
            } else {
                const std::size_t blank = t.rfind(' ', end);
                // A blank not beyond start belongs to the piece before, which means that a word
                // longer than width begins here; it is kept whole up to the next blank.
                end = blank != std::string::npos && blank > start ? blank : t.find(' ', end);
                if (end == std::string::npos) end = t.size();
            }
            add(depth, t.substr(start, end - start));
            // Steps over the blank, whose place the line break takes.
            start = end + 1;
        }
    }

    void head() {
        line(0, "<!DOCTYPE html>");
        line(0, "<html lang=\"ru\">");
        line(0, "<head>");
        // MakeUtf8HtmlPageOfSize looks for this charset attribute letter by letter and puts utf-8
        // in its place; a change here has to be made there too.
        line(1, "<meta charset=\"windows-1251\">");
        line(1, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
        line(1, "<title>" + ToCp1251("Учебная страница: большой проект класса") + "</title>");
        line(1, "<link rel=\"stylesheet\" href=\"css/style.css\">");
        line(1, "<style>");
        static constexpr std::array<std::string_view, 8> props = {"margin: 0 auto;",
                                                                  "padding: 4px 8px;",
                                                                  "color: #333333;",
                                                                  "background-color: #f0f0f0;",
                                                                  "font-family: Arial, sans-serif;",
                                                                  "border: 1px solid #cccccc;",
                                                                  "text-align: center;",
                                                                  "font-size: 14px;"};
        // 40 rules of 5 lines each, 200 of the head's 210 lines.
        for (int r = 0; r < 40; ++r) {
            const std::string name = cls();
            std::string rule(1, '.');
            // Only the first class name goes into the selector: "card news" in round 7 gives
            // ".card7 {". With a single name find() returns npos, and append then takes all of it.
            // The number keeps the selectors distinct.
            rule.append(name, 0, name.find(' '));
            rule += std::to_string(r) + " {";
            line(2, rule);
            for (int k = 0; k < 3; ++k) line(3, std::string(props[pick(props.size())]));
            line(2, "}");
        }
        line(1, "</style>");
        line(0, "</head>");
    }

    // Adds one block to block_. Of 14 equal draws, 4 give a section, 2 a list and 1 each of the
    // other kinds; the last is shared by long lines and plain paragraphs, so about one block in 28
    // is a long line.
    void body(int d) {
        switch (pick(14)) {
            case 0:
            case 1:
            case 2:
            case 3: section(d); break;
            case 4:
            case 5: list(d); break;
            case 6: table(d); break;
            case 7: form(d); break;
            case 8: script(d); break;
            case 9: nested(d, 2 + static_cast<int>(pick(3))); break;
            case 10: add(d, "<!-- " + words(3) + " " + std::to_string(sectionNo_) + " -->"); break;
            case 11: block_.emplace_back(); break;
            // An empty line without indentation, where add() would leave blanks in it.
            case 12: figure(d); break;
            default:
                if (chance(2))
                    longLine(d);
                else
                    paragraph(d);
                break;
        }
    }

    void section(int d) {
        // The number is raised here and read again in the heading below, so the id and the heading
        // agree.
        add(d, "<section class=\"" + cls() + "\" id=\"sec-" + std::to_string(++sectionNo_) + "\">");
        add(d + 1, "<h2>" + heading_[pick(static_cast<unsigned>(heading_.size()))] + " " + std::to_string(sectionNo_) +
                       "</h2>");
        for (unsigned k = 1 + pick(4); k > 0; --k) paragraph(d + 1);
        if (chance(3)) figure(d + 1);
        if (chance(4)) nested(d + 1, 1 + static_cast<int>(pick(3)));
        if (chance(5)) list(d + 1);
        add(d, "</section>");
    }

    void paragraph(int d) {
        const std::string t = text(1 + static_cast<int>(pick(4)));
        if (t.size() < 70 || chance(4)) {
            add(d, "<p>" + t + "</p>");
            return;
        }
        add(d, "<p class=\"" + cls() + "\">");
        // A width from 60 to 99, drawn once for the paragraph and not counting the indentation.
        // Bytes are characters here, as the text is Windows-1251.
        wrapped(d + 1, t, 60 + pick(40));
        add(d, "</p>");
    }

    // A paragraph typed without breaks, or a drawing path: 1.5 to 7 KB on one line.
    void longLine(int d) {
        if (chance(3)) {
            std::string path = "<svg width=\"400\" height=\"300\"><path d=\"M" + std::to_string(pick(400));
            const std::size_t n = 1500 + pick(3500);
            while (path.size() < n) path += " L" + std::to_string(pick(400)) + " " + std::to_string(pick(300));
            add(d, path + " Z\" fill=\"none\" stroke=\"#336699\"/></svg>");
            return;
        }
        std::string p = "<p class=\"" + cls() + "\">";
        const std::size_t n = 1500 + pick(3500);
        while (p.size() < n) p += sentence() + " ";
        // Each sentence was added with a blank after it; the last blank becomes the "<" of the
        // closing tag. The loop above must have run at least once, which it does, as the opening
        // tag is far shorter than 1500 bytes.
        p.back() = '<';
        add(d, p + "/p>");
    }

    void figure(int d) {
        add(d, "<figure class=\"" + cls() + "\">");
        add(d + 1, "<img src=\"images/photo" + std::to_string(pick(300)) + ".jpg\" alt=\"" + words(2) + "\" width=\"" +
                       std::to_string(100 + pick(500)) + "\" height=\"" + std::to_string(100 + pick(400)) + "\">");
        add(d + 1, "<figcaption>" + words(3 + static_cast<int>(pick(5))) + "</figcaption>");
        add(d, "</figure>");
    }

    void list(int d) {
        // Drawn once and kept, so that the closing tag matches the opening one.
        const bool ordered = chance(3);
        add(d, std::string(ordered ? "<ol" : "<ul") + " class=\"" + cls() + "\">");
        for (unsigned k = 3 + pick(6); k > 0; --k) {
            if (chance(2))
                add(d + 1, "<li><a href=\"" + href() + "\" title=\"" + words(2) + "\">" +
                               words(1 + static_cast<int>(pick(3))) + "</a></li>");
            else
                add(d + 1, "<li>" + words(2 + static_cast<int>(pick(8))) + "</li>");
        }
        add(d, ordered ? "</ol>" : "</ul>");
    }

    void table(int d) {
        add(d, "<table class=\"" + cls() + "\" border=\"1\" cellpadding=\"4\">");
        // Drawn once for the table, so the heading row and all the others have the same 3 to 5
        // cells.
        const unsigned cols = 3 + pick(3);
        add(d + 1, "<tr>");
        for (unsigned c = 0; c < cols; ++c) add(d + 2, "<th>" + word() + "</th>");
        add(d + 1, "</tr>");
        for (unsigned r = 3 + pick(8); r > 0; --r) {
            add(d + 1, "<tr>");
            for (unsigned c = 0; c < cols; ++c) {
                if (chance(3))
                    add(d + 2, "<td class=\"num\">" + std::to_string(pick(10000)) + "</td>");
                else
                    add(d + 2, "<td>" + words(1 + static_cast<int>(pick(3))) + "</td>");
            }
            add(d + 1, "</tr>");
        }
        add(d, "</table>");
    }

    void form(int d) {
        add(d, "<form action=\"send.php\" method=\"post\" class=\"" + cls() + "\">");
        for (unsigned k = 2 + pick(4); k > 0; --k) {
            // One draw serves the label's for and the input's id and name, which must agree. Two
            // fields of a form may still draw the same number.
            const std::string name = "field" + std::to_string(pick(100));
            add(d + 1, "<label for=\"" + name + "\">" + words(2) + ":</label>");
            add(d + 1, "<input type=\"text\" id=\"" + name + "\" name=\"" + name + "\" placeholder=\"" +
                           placeholder_[pick(static_cast<unsigned>(placeholder_.size()))] + "\" required>");
        }
        add(d + 1, "<button type=\"submit\">" + words(1) + "</button>");
        add(d, "</form>");
    }

    void script(int d) {
        const std::string id = "menu" + std::to_string(pick(50));
        add(d, "<script>");
        add(d + 1, "function toggle_" + id + "() {");
        add(d + 2, "var el = document.getElementById(\"" + id + "\");");
        add(d + 2, "if (el.style.display == \"none\") {");
        add(d + 3, "el.style.display = \"block\";");
        add(d + 2, "} else {");
        add(d + 3, "el.style.display = \"none\";");
        add(d + 2, "}");
        add(d + 1, "}");
        add(d, "</script>");
    }

    // Opens levels divs, each one step deeper, puts the content inside the innermost and closes
    // them from the inside out, so the indentation of each pair matches.
    void nested(int d, int levels) {
        for (int k = 0; k < levels; ++k)
            add(d + k, "<div class=\"" + cls() + "\"" +
                           (chance(3) ? " style=\"margin-left: " + std::to_string(pick(40)) + "px;\"" : "") + ">");
        paragraph(d + levels);
        if (chance(2)) list(d + levels);
        for (int k = levels - 1; k >= 0; --k) add(d + k, "</div>");
    }

    const int target_;
    int count_ = 0;
    int sectionNo_ = 0;
    // Every writer starts from the same seed and the target plays no part in the draws, so a
    // longer page begins with the same blocks as a shorter one.
    std::mt19937 rng_{20240611};
    std::string out_;
    std::vector<std::string> block_;
    std::vector<std::string> russian_;
    std::vector<std::string> heading_;
    std::vector<std::string> placeholder_;
};

}  // namespace

std::string MakeHtmlPage(int lines) { return PageWriter(lines).Make(); }

// Packs the lines of a longer base page into exactly the given number of lines, joining neighbours
// with a blank until each line reaches its share of the bytes. The size comes out near the one
// asked for, not exact.
std::string MakeHtmlPageOfSize(int lines, std::size_t bytes) {
    // The base page averages about 52 bytes a line; a fifth more lines than needed to be sure.
    const std::string base = MakeHtmlPage(static_cast<int>(bytes / 52 * 6 / 5) + lines);
    std::string out;
    out.reserve(bytes + bytes / 8);
    std::size_t pos = 0;
    // Hands out the next base line without its line end, as a view into base, or an empty
    // paragraph once base is used up, so the line count holds even then.
    auto next = [&]() -> std::string_view {
        if (pos >= base.size()) return "<p></p>";
        const std::size_t end = base.find("\r\n", pos);
        std::string_view l(base.data() + pos, end - pos);
        pos = end + 2;
        return l;
    };
    for (int k = 0; k < lines; ++k) {
        // Where the text should end after line k, counted from the start of the page, so that a
        // miss on one line is made good on the next ones: 1000 bytes in 3 lines give 333, 666 and
        // 1000. A base line that overshoots leaves the lines after it with one base line each
        // until the target catches up.
        const std::size_t target = bytes * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(lines);
        out += next();
        while (pos < base.size()) {
            std::string_view more = next();
            // For an empty line find_first_not_of returns npos; the min turns that into a length
            // remove_prefix accepts.
            more.remove_prefix(std::min(more.find_first_not_of(' '), more.size()));
            // 1 for the joining blank and 2 for the line end still to come.
            if (out.size() + 1 + more.size() + 2 > target) {
                pos -= more.size() + 2;  // left for the next line, without its indentation
                break;
            }
            out += ' ';
            out += more;
        }
        out += "\r\n";
    }
    return out;
}

// The lines are kept exact and the bytes approximate. lines must be above 0, because the size of
// the first try is a divisor at the end.
std::string MakeUtf8HtmlPageOfSize(int lines, std::size_t bytes) {
    // Windows-1251 text of the size that becomes about `bytes` in UTF-8: a first try at 5/8 of it,
    // then once more at the ratio that try showed.
    auto toUtf8 = [&](std::size_t cp1251Bytes) {
        std::string page = MakeHtmlPageOfSize(lines, cp1251Bytes);
        // It declares what it is written in.
        if (const std::size_t at = page.find("charset=\"windows-1251\""); at != std::string::npos)
            page.replace(at, 22, "charset=\"utf-8\"");
        std::string out;
        // A guess between one byte for markup and two for Russian letters; the string grows if it
        // falls short.
        out.reserve(page.size() * 7 / 4);
        int line = 0;
        bool marked = false;
        for (std::size_t i = 0; i < page.size(); ++i) {
            const auto b = static_cast<unsigned char>(page[i]);
            // The line end is only counted here; it goes on to the ASCII branch below and is
            // copied there.
            if (b == '\n') {
                ++line;
                marked = false;
            }
            if (b < 0x80) {
                out += static_cast<char>(b);
                if (b == '>' && !marked && line % 50 == 0) {
                    out += "\U0001F600 100 \u20BD \u2192 ";
                    marked = true;
                }
                continue;
            }
            // The page's letters: Windows-1251 0xC0..0xFF are U+0410..U+044F, Ё ё « » — №.
            char32_t cp = 0xFFFD;
            if (b >= 0xC0)
                cp = 0x410 + (b - 0xC0);
            else if (b == 0xA8)
                cp = 0x401;
            else if (b == 0xB8)
                cp = 0x451;
            else if (b == 0xAB || b == 0xBB)
                cp = b;
            else if (b == 0x97)
                cp = 0x2014;
            else if (b == 0xB9)
                cp = 0x2116;
            // Two bytes or three are enough, as no value above is beyond U+FFFD. 0xCF became
            // U+041F and is written D0 9F; the dash U+2014 is written E2 80 94.
            if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
        }
        return out;
    };
    // 5/8 supposes that UTF-8 makes the text 1.6 times as long. For 100,000,000 bytes the first
    // try is 62,500,000; if it grew to 93,750,000, the second is made at 62,500,000 * 100 / 93.75,
    // about 66,666,666.
    const std::size_t first = bytes * 5 / 8;
    const std::string tried = toUtf8(first);
    return toUtf8(static_cast<std::size_t>(static_cast<double>(first) * static_cast<double>(bytes) /
                                           static_cast<double>(tried.size())));
}

}  // namespace memo_bench
