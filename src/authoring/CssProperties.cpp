// The CSS properties the program knows, made of the CSS menus' captions and the property rows.
#include "CssProperties.h"

#include "CaptionParts.h"
#include "CssPropertyData.h"
#include "MenuTable.h"
#include "MenuTree.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace authoring {

namespace {

// The first handler belongs to items that name a property, the second to items that are values of
// the submenu's property. A submenu holding either kind is itself named after a property.
[[nodiscard]] bool IsCssHandler(std::string_view handler) noexcept {
    return handler == "InsertCSSPropertyClick" || handler == "InsertPureClick";
}

// "color: цвет символов" gives "color" and "цвет символов".
[[nodiscard]] std::pair<std::string, std::string_view> SplitPropertyCaption(std::string_view caption) {
    // The property part comes with its colon, which pop_back removes; the meaning then starts one
    // past the name's length. For "color: цвет" the name is 5 long and the meaning is cut from 6,
    // before its blanks are trimmed. The meaning is a view into the caption, while the name is a
    // string of its own.
    std::string name = PropertyOfCaption(caption).value_or("");
    if (name.empty()) return {};
    name.pop_back();
    std::string_view meaning = caption.substr(name.size() + 1);
    while (!meaning.empty() && meaning.front() == ' ') meaning.remove_prefix(1);
    while (!meaning.empty() && meaning.back() == ' ') meaning.remove_suffix(1);
    return {LowerAscii(name), meaning};
}

// The length of the shortest way from a to b by inserting, deleting and changing letters and by
// swapping two neighbours, or limit + 1 when it is longer than limit.
[[nodiscard]] int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // Each insertion or deletion changes the length by one, so the difference in length is the
    // least the distance can be.
    if (std::abs(n - m) > limit) return limit + 1;
    // Three rows of the table are enough: current is for the first i letters of a, previous for i
    // - 1 and before for i - 2, which only the swap needs.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j) previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int best = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // Two crossed letters cost one step from two rows back. "widht" is thus 1 away from
            // "width", where two changes would make it 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
            best = std::min(best, current[j]);
        }
        // Once a whole row is over the limit, no later one can come back under it. The swap skips
        // a row, but the row before this one is at least limit, and the swap adds 1 to it.
        if (best > limit) return limit + 1;
        // The two swaps move each row back by one without copying; the oldest becomes current and
        // is overwritten in the next round.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

// The property of that name in properties (sorted by name), or nullptr.
template <typename Properties>
[[nodiscard]] auto* FindIn(Properties& properties, std::string_view name) {
    // The search is binary and compares letters exactly, so the list must be sorted by Name and
    // the name sought be in the same case. With auto* one template serves both the const and the
    // changing lookup.
    const auto at = std::lower_bound(properties.begin(), properties.end(), name,
                                     [](const TCssProperty& p, std::string_view n) { return p.Name < n; });
    return at != properties.end() && at->Name == name ? &*at : nullptr;
}

// Holds the known properties, sorted by name. Only the property rows add entries; the menus and
// the help rows just fill in captions and values of those already there. Nothing is added or moved
// after the constructor's sort, so pointers to the entries stay good.
class TCssTable {
public:
    TCssTable() {
        for (const TCssPropertyRow& row : CssPropertyRows()) {
            TCssProperty property;
            property.Name = row.Name;
            property.Length = (row.Flags & kLength) != 0;
            property.Colour = (row.Flags & kColour) != 0;
            properties_.push_back(std::move(property));
        }
        // The sort must come before readMenus and the help rows, since both look properties up by
        // binary search.
        std::sort(properties_.begin(), properties_.end(),
                  [](const TCssProperty& a, const TCssProperty& b) { return a.Name < b.Name; });
        // The menus are read before the help rows, so a menu's caption wins over the help's and
        // the menu's values stand first.
        readMenus();
        for (const TCssHelpRow& row : CssHelpRows()) {
            TCssProperty* property = find(row.Name);
            if (!property) continue;
            if (property->Caption.empty()) property->Caption = std::string(row.Caption);
            for (const std::string_view keyword : WordsOf(row.Keywords)) property->Values.emplace_back(keyword);
        }
    }

    [[nodiscard]] std::span<const TCssProperty> Properties() const noexcept { return properties_; }

    [[nodiscard]] const TCssProperty* Find(std::string_view name) const { return FindIn(properties_, name); }

private:
    [[nodiscard]] TCssProperty* find(std::string_view name) { return FindIn(properties_, name); }

    // The captions of the property items and submenus, and the values of the value items
    // ("italic;" under "font-style: стиль шрифта"), in menu order: the first caption stays.
    void readMenus() {
        for (const TMenuItem& item : MenuItems()) {
            bool isProperty = item.Handler == "InsertCSSPropertyClick";
            // One child with a CSS handler is enough to make the submenu's own caption that of a
            // property.
            if (item.Kind == TMenuItemKind::Submenu) {
                for (const TMenuItem* child : MenuChildren(item.Name)) isProperty |= IsCssHandler(child->Handler);
            }
            if (isProperty) {
                const auto [name, meaning] = SplitPropertyCaption(item.Caption);
                if (TCssProperty* property = find(name); property && property->Caption.empty())
                    property->Caption = std::string(meaning);
            }
            if (item.Handler == "InsertPureClick") {
                // A value item names no property itself; the caption of its submenu does.
                // "italic;" under "font-style: стиль шрифта" adds "italic" to the values of
                // font-style, without the ";". An item whose parent is not found is skipped.
                const TMenuItem* parent = FindMenuItem(item.Parent);
                if (!parent) continue;
                TCssProperty* property = find(SplitPropertyCaption(parent->Caption).first);
                std::string_view value = item.Caption;
                if (!value.empty() && value.back() == ';') value.remove_suffix(1);
                if (property) property->Values.emplace_back(value);
            }
        }
    }

    std::vector<TCssProperty> properties_;
};

[[nodiscard]] const TCssTable& Table() {
    // The table is built at the first call and lives until the program ends, so the spans and
    // pointers handed out below stay valid.
    static const TCssTable table;
    return table;
}

}  // namespace

std::span<const TCssProperty> CssProperties() { return Table().Properties(); }

// The name must be in small letters, as CssContextAt gives it; nullptr when the property is not
// known.
const TCssProperty* FindCssProperty(std::string_view name) { return Table().Find(name); }

// Gives the known property closest to a misspelt name, or an empty view when none is near enough.
// Capitals count as changed letters, and a name that is known gives itself at distance 0.
std::string_view NearestCssProperty(std::string_view name) {
    if (name.size() < 3) return {};
    // Short names allow one mistake and longer ones two, since two changes in four letters would
    // reach unrelated names. Below three letters nothing is suggested.
    const int limit = name.size() <= 4 ? 1 : 2;
    std::string_view nearest;
    int best = limit + 1;
    for (const TCssProperty& property : CssProperties()) {
        // The limit shrinks with the best distance so far, which lets EditDistance give up sooner.
        // Only a smaller distance replaces the best, so of equally near names the first in the
        // alphabet stays.
        const int distance = EditDistance(name, property.Name, std::min(limit, best));
        if (distance < best) {
            best = distance;
            nearest = property.Name;
        }
    }
    return nearest;
}

bool IsCssColourName(std::string_view name) {
    const std::string lower = LowerAscii(name);
    if (lower == "transparent" || lower == "currentcolor") return true;
    const std::span<const std::string_view> names = CssColourNames();
    // The binary search needs the colour names sorted and in small letters; the name is lowered
    // above to match them.
    return std::binary_search(names.begin(), names.end(), std::string_view(lower));
}

}  // namespace authoring
