// A picture's pixel size; the PNG header reader.
#include "PictureSize.h"

#include "ztPaths.h"
#include "ztTextCase.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace authoring {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::string_view kHeaderChunk = "IHDR";

[[nodiscard]] std::uint32_t BigEndian32(const unsigned char* bytes) noexcept {
    // Each byte is widened before the shift, since a byte of 128 or more shifted by 24 would not
    // fit a signed int. The bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

}  // namespace

TPictureSize ReadPngSize(const std::string& file) {
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 24 bytes fails here too, so the fixed offsets below, up to byte 23, hold
    // data that was really read.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
    for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
        if (header[i] != kPngSignature[i]) return {};
    }
    for (std::size_t i = 0; i < kHeaderChunk.size(); ++i) {
        if (header[12 + i] != static_cast<unsigned char>(kHeaderChunk[i])) return {};
    }
    const std::uint32_t width = BigEndian32(&header[16]);
    const std::uint32_t height = BigEndian32(&header[20]);
    constexpr std::uint32_t kLimit = std::uint32_t{1} << 31;
    // Keeps both casts within int. A zero side passes and is returned as it is;
    // TPictureSize::Known then rejects it.
    if (width >= kLimit || height >= kLimit) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

bool IsPngFileName(std::string_view path) { return zt::Utf8Lower(zt::FileExt(path)) == ".png"; }

}  // namespace authoring
