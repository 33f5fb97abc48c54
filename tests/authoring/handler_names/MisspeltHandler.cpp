// Compiled by the tests: a handler's name with a typo must not build.
#include "HandlerNames.h"

constexpr authoring::THandlerName kMisspelt = "PairedTagClik";
