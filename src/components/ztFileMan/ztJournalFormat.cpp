// What a document's journal says about how its file is written.
#include "ztJournalFormat.h"

#include "ztDocumentFile.h"

namespace zt {

namespace {

constexpr char kVersion = 1;

}  // namespace

std::string PackFileFormat(const TFileFormat& format, bool isUtf8) {
    std::string p;
    p += kVersion;
    p += static_cast<char>(isUtf8 ? 1 : 0);
    p += static_cast<char>(format.Utf16);
    p += static_cast<char>(format.LineBreak);
    p += static_cast<char>(format.FinalBreak ? 1 : 0);
    p += static_cast<char>(format.Truncated ? 1 : 0);
    return p;
}

bool UnpackFileFormat(std::string_view packed, TFileFormat& format, bool& isUtf8) {
    if (packed.size() != 6 || packed[0] != kVersion) return false;
    const auto utf16 = static_cast<utf8::Utf16Order>(packed[2]);
    const auto lineBreak = static_cast<TLineBreak>(packed[3]);
    if (utf16 != utf8::Utf16Order::None && utf16 != utf8::Utf16Order::LittleEndian &&
        utf16 != utf8::Utf16Order::BigEndian)
        return false;
    if (lineBreak != TLineBreak::CrLf && lineBreak != TLineBreak::Lf) return false;
    isUtf8 = packed[1] != 0;
    format.Utf16 = utf16;
    format.LineBreak = lineBreak;
    format.FinalBreak = packed[4] != 0;
    format.Truncated = packed[5] != 0;
    return true;
}

std::optional<std::string> ReadJournalBase(const TJournalDocument& document) {
    if (document.Path.empty() || StampOf(document.Path) != document.Stamp) return std::nullopt;
    TFileStamp read;
    std::optional<std::string> text = ReadDocumentLines(document.Path, &read);
    if (read != document.Stamp) return std::nullopt;
    return text;
}

std::optional<std::string> ReadDocumentLines(const std::string& path, TFileStamp* stamp) {
    TDocumentText file;
    if (!ReadDocumentFile(path, file)) return std::nullopt;
    if (stamp) *stamp = file.Format.Stamp;
    // Cut as the document cuts the text it loads (at CR LF, a lone CR and a lone LF, up to a
    // NUL), each line then followed by CR LF; it always holds a line.
    std::string base;
    base.reserve(file.Text.size() + file.Text.size() / 32 + 2);
    const std::string_view text = std::string_view(file.Text).substr(0, file.Text.find('\0'));
    std::size_t at = 0;
    bool lineEnded = false;
    while (at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        base.append(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) {
            lineEnded = false;
            break;
        }
        base += "\r\n";
        lineEnded = true;
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    if (!lineEnded) base += "\r\n";
    return base;
}

}  // namespace zt
