// The parts of the page check, each adding its hints to the page.
#pragma once

#include "CheckedPage.h"

namespace authoring {

// The page's structure as HTML Tidy finds it, in the program's words; what the element table
// knows to be current HTML is no hint.
void AddStructureHints(TCheckedPage& page);

// The program's own rules for markup: a picture's alt, obsolete elements and attributes, a quote
// left open, and the page's encoding declaration.
void AddMarkupHints(TCheckedPage& page);

// The style sheet of a .css page, or the <style> blocks and style attributes of an HTML one.
void AddStyleHints(TCheckedPage& page, bool isStyleSheet);

}  // namespace authoring
