// Reading and writing document files.
#include "ztDocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "CharsetDeclaration.h"
#include "OpenEncoding.h"
#include "Utf16.h"
#include "Utf8Decode.h"
#include "utf8.h"
#include "ztAtomicFile.h"
#include "ztDocumentText.h"

namespace zt {

namespace {

// What went wrong, for the caller that asked: the system's text with the path, and the code.
struct TReadFailure {
    std::string* Text = nullptr;
    int* Code = nullptr;
};

bool fail(TReadFailure error, const std::string& path, int err) {
    if (error.Text) *error.Text = path + ": " + std::strerror(err);
    if (error.Code) *error.Code = err;
    return false;
}

// The file's bytes up to its first NUL; cut tells whether there was one. Reading stops there, so
// a large binary file costs only its leading text. A file with a UTF-16 mark, whose text is half
// NUL bytes, is read whole.
bool readText(const std::string& path, std::string& bytes, bool& cut, TFileStamp& stamp, TReadFailure error) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe that has no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(error, path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(error, path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    // Taken before the bytes: a change while they are read shows as a change afterwards.
    stamp = StampOf(fd);
    bytes.clear();
    // Room for the whole file at once: growing by halves would copy a large page several times
    // and leave up to twice its size allocated, which the editor then keeps.
    bytes.reserve(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)));
    cut = false;
    char head[4];
    const ssize_t headSize = ::pread(fd, head, sizeof head, 0);
    const bool whole = headSize > 0 && utf8::Utf16OrderOf(std::string_view(head, static_cast<std::size_t>(headSize))) !=
                                           utf8::Utf16Order::None;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(error, path, err);
        }
        if (n == 0) break;
        const auto* nul =
            whole ? nullptr : static_cast<const char*>(std::memchr(chunk, '\0', static_cast<std::size_t>(n)));
        if (nul) {
            bytes.append(chunk, static_cast<std::size_t>(nul - chunk));
            cut = true;
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

// A UTF-16 text, its mark included, as the UTF-8 the editor holds a Unicode document in. The mark
// goes as the signature it is, so that a U+FEFF right after it stays a character of the text.
// What makes no character, a surrogate without its pair or a last byte that makes no whole unit
// (a file cut short), becomes U+FFFD, counted for the warning: the rest of the text is all there.
std::string fromUtf16(std::string_view bytes, utf8::Utf16Order order, TDocumentText& doc) {
    std::u16string wide = utf8::Utf16ToWide(bytes, order);
    bool halfUnit = bytes.size() % 2 != 0;
    // U+0000 is binary data here as a NUL byte is elsewhere.
    if (const std::size_t nul = wide.find(u'\0'); nul != std::u16string::npos) {
        wide.resize(nul);
        doc.Format.Truncated = true;
        halfUnit = false;
    }
    std::u16string_view units(wide);
    if (!units.empty() && units.front() == u'\uFEFF') units.remove_prefix(1);
    std::string text = utf8::WideToUtf8Sanitized(units, &doc.NotCharacters);
    if (halfUnit) {
        text += "\xEF\xBF\xBD";
        ++doc.NotCharacters;
    }
    doc.IsUtf8 = true;
    doc.Format.Utf16 = order;
    return text;
}

bool ReadDocumentFile(const std::string& path, TDocumentText& out, std::string* error, int* errorCode) {
    std::string bytes;
    bool cut = false;
    TFileStamp stamp;
    if (!readText(path, bytes, cut, stamp, {error, errorCode})) return false;
    TDocumentText doc;
    TFileFormat& format = doc.Format;
    format.Truncated = cut;
    format.Stamp = stamp;
    if (const utf8::Utf16Order order = utf8::Utf16OrderOf(bytes); order != utf8::Utf16Order::None) {
        std::string text = fromUtf16(bytes, order, doc);
        format.LineBreak = LineBreakOf(text);
        format.FinalBreak = format.Truncated || EndsWithLineBreak(text);
        doc.Text = std::move(text);
        out = std::move(doc);
        return true;
    }
    format.LineBreak = LineBreakOf(bytes);
    // Text cut at a NUL did not end there: only a file's own end says whether it had a break.
    format.FinalBreak = format.Truncated || EndsWithLineBreak(bytes);
    // The bytes are classified as they are: line breaks are ASCII and never part of a multi-byte
    // sequence, and a character the code page lacks is followed by white space (or nothing) at a
    // line's end either way, so CR LF breaks in their place would give the same answer and the
    // same conversion.
    // Plain ASCII reads the same in both encodings; a page that declares UTF-8 is written in it,
    // so that the letters typed into it later match its declaration, and so is one that is UTF-8
    // but for a few bad bytes. A UTF-8 document holds its text as it is: every character as
    // itself, every bad byte as that byte; only a leading byte-order mark goes (the file is written
    // back without it).
    const utf8::TOpenEncoding encoding = utf8::EncodingToOpen(bytes);
    doc.IsUtf8 = encoding.Utf8;
    doc.BadBytes = encoding.BadBytes;
    if (doc.IsUtf8 && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    doc.Text = std::move(bytes);
    out = std::move(doc);
    return true;
}

std::string DocumentBytes(std::string_view editorText, const TFileFormat& format) {
    std::string text = WithLineBreaks(editorText, format.LineBreak, format.FinalBreak);
    // A UTF-16 document holds UTF-8; a byte that is none (there is none unless put in as bytes)
    // is written as U+FFFD.
    if (format.Utf16 != utf8::Utf16Order::None)
        return std::string(utf8::Utf16Mark(format.Utf16)) +
               utf8::WideToUtf16(utf8::Utf8ToWide(utf8::Sanitized(text)), format.Utf16);
    return text;
}

bool WriteDocumentFile(const std::string& path, std::string_view editorText, const TFileFormat& format, int* errorCode,
                       TFileWriter& writer) {
    return ReplaceFileContents(path, DocumentBytes(editorText, format), errorCode, writer);
}

std::string OpenErrorMessage(const std::string& path) { return "Не удалось открыть файл '" + path + "'"; }

}  // namespace zt
