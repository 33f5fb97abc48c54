// One entry of a menu: a command, a submenu or a separator, as the menu table describes it.
#include "MenuItem.h"

namespace authoring {

std::string MenuText(const TMenuItem& item) {
    std::string text;
    text.reserve(item.Caption.size() + 2);
    for (const char c : item.Caption) {
        text += c;
        if (c == '&' && item.AmpersandIsText) text += '&';
    }
    return text;
}

}  // namespace authoring
