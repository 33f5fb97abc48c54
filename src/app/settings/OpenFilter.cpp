// The file dialogs' filter built from the preprocessor rules.
#include "OpenFilter.h"

#include "SplitEntries.h"

namespace settings {

std::string BuildOpenFilter(const std::vector<std::string>& preprocessorList) {
    std::string filter = "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html";
    for (const std::string& entry : preprocessorList) {
        const TRule r = SplitRule(entry);
        filter += "|" + r.Description + " (" + r.Mask + ")|" + r.Mask;
    }
    filter += "|Стилевые файлы (*.css)|*.css";
    filter += "|Все файлы (*.*)|*.*";
    return filter;
}

}  // namespace settings
