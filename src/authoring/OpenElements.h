// The elements open at a place of a page, as the tags before it leave them, and which start and
// end tag belong together.
#pragma once

#include "HtmlTags.h"

#include <cstddef>
#include <string>
#include <vector>

namespace authoring {

// The elements open after the tags of a page that begin before `offset`, the outermost first, in
// small letters. An end tag closes the nearest open element of its name and those inside it, and
// nothing when none is open; a void element, "/>" and a comment open nothing; the end tags a
// browser implies are implied: a new <li> ends the open <li> of its list, <dt> and <dd> end each
// other, an <option> the open <option>, a <tr> the open row, a cell the open cell, and a block
// an open <p>.
[[nodiscard]] std::vector<std::string> OpenElements(const std::vector<THtmlTag>& tags, std::size_t offset);

// The most elements open at once anywhere among the tags, by the same rules.
[[nodiscard]] std::size_t MaxOpenDepth(const std::vector<THtmlTag>& tags);

// The partner of tags[i] among a page's tags: for a start tag the end tag that closes it, for an
// end tag the start tag it closes, counting the tags of the same name between them (in any letter
// case). -1 for a void element, a tag that closes itself, and a tag without a partner.
[[nodiscard]] int PartnerTag(const std::vector<THtmlTag>& tags, std::size_t i);

}  // namespace authoring
