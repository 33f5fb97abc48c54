// Names nobody else picks: the program's files beside the user's and in its state folder.
#pragma once

#include <string>

namespace zt {

// prefix followed by count random lower-case letters and digits.
[[nodiscard]] std::string RandomName(const std::string& prefix, int count);

}  // namespace zt
