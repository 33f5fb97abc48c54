// The teachers' check, `tovu --check FILE...`.
#include "PageCheckCommand.h"

#include "PageCheck.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"
#include "ztFileErrors.h"

#include <algorithm>
#include <ostream>

namespace tovu {

namespace {

// The text of a document as the check reads it: the editor's lines, each ended by "\n".
[[nodiscard]] std::string CheckedText(const zt::TDocumentText& document) {
    std::string text;
    for (const std::string& line : zt::SplitLines(document.Text)) {
        text += line;
        text += '\n';
    }
    // A UTF-8 document holds its file's UTF-8, which the check reads; a Windows-1251 one its bytes.
    return text;
}

}  // namespace

int CheckFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "tovu: не указаны файлы для проверки\nСправка: tovu --help\n";
        return kUnreadable;
    }
    int status = kNoHints;
    for (const std::string& file : files) {
        zt::TDocumentText document;
        int code = 0;
        if (!zt::ReadDocumentFile(file, document, nullptr, &code)) {
            err << "tovu: не удалось прочитать файл «" << file << "»: " << zt::ReadErrorText(code) << '\n';
            status = kUnreadable;
            continue;
        }
        const std::vector<authoring::TPageHint> hints =
            authoring::CheckPage(CheckedText(document), document.IsUtf8, authoring::PageKindOf(file));
        for (const authoring::TPageHint& hint : hints)
            out << file << ':' << hint.Line + 1 << ':' << hint.Column + 1 << ": " << hint.Text << '\n';
        if (!hints.empty()) status = std::max<int>(status, kSomeHints);
    }
    out.flush();
    return status;
}

}  // namespace tovu
