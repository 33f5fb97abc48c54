// Compiled by the tests: a handler named as the tables name it builds.
#include "HandlerNames.h"

constexpr authoring::THandlerName kNamed = "PairedTagClick";
static_assert(kNamed.View() == "PairedTagClick");
