// What the general error handler shows for an error no command caught.
#pragma once

#include <exception>
#include <string>

namespace tovu {

// The text of the error box: the error's own text where it is written for the user (in Russian,
// and the editor lists' fixed messages), a Russian one for a lack of memory, and for anything
// else a Russian message that the command failed; the latter's own text, written for developers,
// goes to standard error.
[[nodiscard]] std::string UserErrorText(const std::exception& error);

}  // namespace tovu
