// The snippet each authoring command composes from the chosen menu item's caption and the
// selection. The commands know no tag, attribute, entity or property of their own: a menu item
// with a caption of the right form is a new command without code.
#pragma once

#include "HandlerNames.h"
#include "Snippet.h"

#include <optional>
#include <span>
#include <string_view>

namespace authoring {

struct TItemCaptions {
    // The chosen item's caption as it is shown, UTF-8.
    std::string_view Caption;
    // The caption of the submenu the item belongs to; empty for an item of a top-level menu.
    std::string_view ParentCaption;
};

// What the command of `handler` inserts for the item, replacing the selection (UTF-8, lines
// joined by CR LF, empty when nothing is selected). nullopt when the command inserts nothing: a
// caption without the part the command cuts out of it, or a handler that composes no snippet.
[[nodiscard]] std::optional<TSnippet> ComposeSnippet(std::string_view handler, TItemCaptions item,
                                                     std::string_view selection);

// The handlers ComposeSnippet serves, in the order of the menus they first appear in.
[[nodiscard]] std::span<const THandlerName> SnippetHandlers() noexcept;

}  // namespace authoring
