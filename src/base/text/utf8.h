// The unit utf8: tells UTF-8 files from code-page files and converts between UTF-8,
// UTF-16 and the editor's code page, Windows-1251.
//
// Byte strings (file contents, UTF-8 text, editor text in the code page) are std::string /
// std::string_view. "Wide" text is UTF-16 in std::u16string: conversions go through UTF-16
// (a four-byte sequence becomes a surrogate pair, WideToUtf8 works per code unit), QString stores
// UTF-16 so the Qt layer hands its text over without another conversion, and every character of
// the code page is one code unit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Replacement.h"

namespace utf8 {

// The answers of ClassifyUtf8; the values are 0, 1 and 2.
enum Utf8Class : int {
    kPlainAscii = 0,      // every byte below 0x80, also for no bytes at all
    kWellFormedUtf8 = 1,  // well-formed UTF-8 with at least one multi-byte sequence
    kNotUtf8 = 2,         // anything else
};

// The classifier's walk over the byte ranges below. Note that it accepts encoded surrogates
// (0xED 0xA0..0xBF ..): "ED A0 80" classifies as 1, by design. Overlong forms
// (C0, C1, E0 80..9F, F0 80..8F), code points above U+10FFFF (F4 90.., F5..FF), stray continuation
// bytes and sequences cut off by the end classify as 2.
[[nodiscard]] Utf8Class ClassifyUtf8(std::string_view bytes) noexcept;

// ClassifyUtf8 answered 1.
[[nodiscard]] bool IsUtf8Text(std::string_view bytes) noexcept;

// Decodes UTF-8 by RFC 3629: one code unit per sequence of one to three bytes, a surrogate pair
// per four-byte sequence. An encoded surrogate (accepted by ClassifyUtf8) gives that code unit.
// Callers only ever pass well-formed input; should anything else arrive, each ill-formed
// stretch (a byte that cannot start a sequence, or a lead byte with as many of its following bytes
// as were in range) becomes one U+FFFD, as browsers decode it, and decoding goes on after it.
[[nodiscard]] std::u16string Utf8ToWide(std::string_view bytes);

// Encodes UTF-16 per code unit as the editor's encodings define it (one, two or three bytes). The program needs no
// more because text made from the code page has no surrogates; where a high surrogate is followed
// by a low one this joins them into the one four-byte sequence of their code point, so that
// WideToUtf8(Utf8ToWide(x)) == x for all RFC 3629 UTF-8 x. A lone surrogate is encoded as three
// bytes, which ClassifyUtf8 and Utf8ToWide accept, so it too survives the round trip; only an
// encoded high surrogate directly followed by an encoded low one (CESU-8, which ClassifyUtf8 also
// accepts) comes back as the four-byte sequence of the character the two make.
[[nodiscard]] std::string WideToUtf8(std::u16string_view text);

// UTF-16 to code-page text. A character the code page lacks becomes `mode`'s replacement and is
// counted in *replaced (when given); a surrogate pair is one character (one replacement of its
// code point), a lone surrogate is replaced as U+FFFD. A byte-order mark U+FEFF at the very start
// is the encoding's signature, not text: it is dropped and not counted. U+FEFF elsewhere is
// replaced like any other missing character.
[[nodiscard]] std::string WideToCodePage(std::u16string_view text, Replacement mode = Replacement::QuestionMark,
                                         std::size_t* replaced = nullptr);

// Code-page text to UTF-16: one code unit per byte, never fails (0x98 gives U+0098).
[[nodiscard]] std::u16string CodePageToWide(std::string_view text);

// UTF-8 to code-page text: for well-formed input the same as
// WideToCodePage(Utf8ToWide(bytes), mode, replaced), done in one pass without the UTF-16 copy.
// So a leading byte-order mark is dropped: a file that starts with one is a UTF-8 document
// (IsUtf8Text), opens without a stray character, and is saved without the mark.
//
// Input that is not well-formed UTF-8 (class 2) is returned unchanged, with nothing counted: as
// when a file is opened, bytes that are not UTF-8 are taken for code-page text already.
// Plain ASCII also comes back unchanged, being the same in both.
//
// Opening a document: std::size_t lost = 0;
//   text = Utf8ToCodePage(bytes, ReplacementForFile(path), &lost);  // lost > 0: tell the user
[[nodiscard]] std::string Utf8ToCodePage(std::string_view bytes, Replacement mode = Replacement::QuestionMark,
                                         std::size_t* replaced = nullptr);

// Code-page text to UTF-8: the same as WideToUtf8(CodePageToWide(text)). Every byte has a
// character, so nothing is ever replaced; no byte-order mark is written.
[[nodiscard]] std::string CodePageToUtf8(std::string_view text);

}  // namespace utf8
