// The stored "Strings" property of a TztStringList: its (text, tag) pairs between list markers.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string_view>

#include "ztStringList.h"

namespace zt {

// Stored data that does not follow the format; the list being read is left as it was.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kStringsPropertyName = "Strings";

// Layout, all integers little-endian:
//   name    one byte length, then the bytes of "Strings"
//   0x01    list start
//   0x06    text: four-byte length, then the bytes      } once per entry,
//   0x03    tag: four-byte signed integer               } in list order
//   0x00    list end
// The explicit markers let a reader tell a damaged or truncated property from a good one.
namespace strings_stream {
inline constexpr unsigned char kListStart = 0x01;
inline constexpr unsigned char kInteger = 0x03;
inline constexpr unsigned char kText = 0x06;
inline constexpr unsigned char kListEnd = 0x00;
}  // namespace strings_stream

// Writes the property; an empty list is not stored, so nothing is written.
void WriteStringsProperty(std::ostream& out, const TztStringList& list);

// Reads the property at the stream's position into list (cleared first, then filled). At the end
// of the stream the property is absent: returns false and leaves list alone. Damaged data raises
// EReadError and leaves list unchanged.
bool ReadStringsProperty(std::istream& in, TztStringList& list);

}  // namespace zt
