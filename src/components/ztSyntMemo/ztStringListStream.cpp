// The stored "Strings" property of a TztStringList.
#include "ztStringListStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zt {

namespace {

using namespace strings_stream;

void putByte(std::ostream& out, unsigned char b) { out.put(static_cast<char>(b)); }

// Shifting out the low byte first fixes the order whatever the host uses: 258 (0x102) goes out as
// 02 01 00 00.
void putUint32(std::ostream& out, std::uint32_t v) {
    const std::array<char, 4> b = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                   static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(b.data(), b.size());
}

[[noreturn]] void damaged(const std::string& what) { throw EReadError("Invalid stream format: " + what); }

unsigned char getByte(std::istream& in, const char* what) {
    const auto c = in.get();
    // get returns an int, so the end of the stream differs from a data byte 0xFF; the test must
    // come before the narrowing cast.
    if (c == std::char_traits<char>::eof()) damaged(std::string("unexpected end of data, ") + what + " expected");
    return static_cast<unsigned char>(c);
}

std::uint32_t getUint32(std::istream& in, const char* what) {
    std::uint32_t v = 0;
    // Reverses putUint32. The cast precedes the shift because a byte promoted to a signed int
    // could overflow when shifted by 24.
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(getByte(in, what)) << (8 * k);
    return v;
}

void expect(std::istream& in, unsigned char marker, const char* what) {
    if (getByte(in, what) != marker) damaged(std::string(what) + " expected");
}

// Reads in bounded chunks, so that a damaged length cannot make us allocate more than the
// stream really holds.
std::string getBytes(std::istream& in, std::uint32_t n) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::string s;
    while (s.size() < n) {
        // For n = 150000 the parts are 65536, 65536 and 18928 bytes; each must arrive in full
        // before s grows again.
        const std::size_t part = std::min<std::size_t>(kChunk, n - s.size());
        const std::size_t at = s.size();
        s.resize(at + part);
        in.read(s.data() + at, static_cast<std::streamsize>(part));
        if (static_cast<std::size_t>(in.gcount()) != part) damaged("unexpected end of data inside a text");
    }
    return s;
}

}  // namespace

void WriteStringsProperty(std::ostream& out, const TztStringList& list) {
    if (list.Empty()) return;
    putByte(out, static_cast<unsigned char>(kStringsPropertyName.size()));
    out.write(kStringsPropertyName.data(), static_cast<std::streamsize>(kStringsPropertyName.size()));
    putByte(out, kListStart);
    for (const TztStringList::TEntry& e : list.Entries()) {
        putByte(out, kText);
        putUint32(out, static_cast<std::uint32_t>(e.Text.size()));
        out.write(e.Text.data(), static_cast<std::streamsize>(e.Text.size()));
        putByte(out, kInteger);
        // A negative tag goes out as its two's complement bits, -1 as FF FF FF FF;
        // ReadStringsProperty casts it back.
        putUint32(out, static_cast<std::uint32_t>(e.Tag));
    }
    putByte(out, kListEnd);
}

bool ReadStringsProperty(std::istream& in, TztStringList& list) {
    // Only an end before the first byte means an absent property; running out of data later raises
    // EReadError.
    if (in.peek() == std::char_traits<char>::eof()) return false;
    const unsigned char nameLength = getByte(in, "property name");
    if (nameLength != kStringsPropertyName.size() || getBytes(in, nameLength) != kStringsPropertyName)
        damaged("property \"Strings\" expected");
    expect(in, kListStart, "list start");
    // Entries gather here and reach list only after the end marker, so an exception inside the
    // loop leaves list untouched.
    std::vector<TztStringList::TEntry> entries;
    for (;;) {
        const unsigned char marker = getByte(in, "text or list end");
        // A list end right after the list start is accepted and yields an empty list.
        if (marker == kListEnd) break;
        if (marker != kText) damaged("text or list end expected");
        std::string text = getBytes(in, getUint32(in, "text length"));
        expect(in, kInteger, "integer tag");
        const auto tag = static_cast<std::int32_t>(getUint32(in, "integer tag"));
        entries.push_back({std::move(text), tag});
    }
    list.Assign(std::move(entries));
    return true;
}

}  // namespace zt
