// The file dialogs' filter built from the preprocessor rules.
#pragma once

#include <string>
#include <vector>

namespace settings {

// "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html", then per rule "|" description " (" mask
// ")|" mask, then "|Стилевые файлы (*.css)|*.css" and "|Все файлы (*.*)|*.*".
[[nodiscard]] std::string BuildOpenFilter(const std::vector<std::string>& preprocessorList);

}  // namespace settings
