// A picture's pixel size as the picture command writes it, and the size read from a PNG file's
// header.
#pragma once

#include <string>
#include <string_view>

namespace authoring {

struct TPictureSize {
    int Width = -1;
    int Height = -1;
    // Both sides greater than 0: the tag gets width and height.
    [[nodiscard]] bool Known() const noexcept { return Width > 0 && Height > 0; }
    friend bool operator==(const TPictureSize&, const TPictureSize&) = default;
};

// The size from the first 24 bytes of file: the PNG signature, an "IHDR" chunk name at bytes 13
// to 16, then width and height as 32-bit big-endian numbers. -1 and -1 when the file cannot be
// read, is shorter, has another signature or chunk name, or a side of 2^31 or more.
[[nodiscard]] TPictureSize ReadPngSize(const std::string& file);

// The file-name part of path ends in ".png", letters in any case: the picture is measured by
// ReadPngSize rather than by the image loader.
[[nodiscard]] bool IsPngFileName(std::string_view path);

}  // namespace authoring
