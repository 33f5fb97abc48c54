// The skeletons the new ordinary page, frame page and style sheet start from.
#include "PageTemplates.h"

#include <array>

namespace authoring {

namespace {

using namespace std::string_view_literals;

constexpr std::array kNormalPage = {
    "<html>"sv, "<head>"sv, "<title>Без названия</title>"sv, "</head>"sv, "<body>"sv, ""sv, "</body>"sv, "</html>"sv,
};

constexpr std::array kFramePage = {
    "<html>"sv,
    "<head>"sv,
    "<title>Без названия</title>"sv,
    "</head>"sv,
    "<frameset cols=\"*,*\">"sv,
    "  <frame src=\"\">"sv,
    "  <frame src=\"\">"sv,
    "</frameset>"sv,
    "</html>"sv,
};

constexpr std::array kStyleSheet = {"... {"sv, ""sv, "}"sv};

// The caret: on the body's empty line; inside the cols value before "*,*"; one column into the
// rule's empty line.
const TPageTemplate kTemplates[] = {
    {false, kNormalPage, 5, 0},
    {false, kFramePage, 4, 16},
    {true, kStyleSheet, 1, 1},
};

}  // namespace

const TPageTemplate& PageTemplate(TPageTemplateKind kind) noexcept { return kTemplates[static_cast<int>(kind)]; }

}  // namespace authoring
