// What HTML Tidy reports about a page.
#include "TidyReport.h"

#include "HtmlElements.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <memory>
#include <string>

namespace authoring {

namespace {

struct TDocDeleter {
    void operator()(TidyDoc doc) const noexcept { tidyRelease(doc); }
};
using TDoc = std::unique_ptr<std::remove_pointer_t<TidyDoc>, TDocDeleter>;

// Where a document's messages go while it is parsed (its application data).
struct TCollector {
    std::vector<TTidyMessage> Messages;
};

Bool TIDY_CALL Collect(TidyMessage message) {
    auto* collector = static_cast<TCollector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (collector && (level == TidyWarning || level == TidyError)) {
        TTidyMessage out;
        out.Key = tidyGetMessageKey(message);
        out.Line = tidyGetMessageLine(message);
        out.Column = tidyGetMessageColumn(message);
        for (TidyIterator it = tidyGetMessageArguments(message); it;) {
            TidyMessageArgument argument = tidyGetNextMessageArgument(message, &it);
            if (tidyGetArgType(message, &argument) == tidyFormatType_STRING) {
                const char* value = tidyGetArgValueString(message, &argument);
                out.Arguments.emplace_back(value ? value : "");
            } else {
                out.Arguments.push_back(std::to_string(tidyGetArgValueUInt(message, &argument)));
            }
        }
        collector->Messages.push_back(std::move(out));
    }
    // Nothing of Tidy's own output: the program says it in its words.
    return no;
}

// A document set up the way every check uses: UTF-8 in, every warning reported, nothing written.
[[nodiscard]] TDoc NewDoc(TCollector& collector, TidyBuffer& sink) {
    TDoc doc(tidyCreate());
    tidySetAppData(doc.get(), &collector);
    tidySetMessageCallback(doc.get(), Collect);
    tidySetErrorBuffer(doc.get(), &sink);
    tidyOptSetValue(doc.get(), TidyInCharEncoding, "utf8");
    // Columns count characters: a tab is one, as in the editor's lines.
    tidyOptSetInt(doc.get(), TidyTabSize, 1);
    tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
    tidyOptSetBool(doc.get(), TidyShowInfo, no);
    tidyOptSetInt(doc.get(), TidyShowErrors, 1000000);
    tidyOptSetBool(doc.get(), TidyQuiet, yes);
    // A custom element (<my-card>) is left out of Tidy's tree, and its messages out of the
    // hints: as a block it would end a paragraph, as an inline element it could hold no block,
    // where a browser takes it for either.
    return doc;
}

void Run(TidyDoc doc, std::string_view page) {
    const std::string text(page);
    tidyParseString(doc, text.c_str());
    // Attributes and elements of the wrong HTML version are found by the diagnostics, which need
    // the repaired tree.
    tidyCleanAndRepair(doc);
    tidyRunDiagnostics(doc);
}

// The table's elements Tidy does not know, as its three options for new tags list them.
struct TNewTags {
    std::string Block;
    std::string Inline;
    std::string Empty;
};

[[nodiscard]] TNewTags FindNewTags() {
    std::string probe = "<!DOCTYPE html><html><head><title>t</title></head><body>\n";
    for (const THtmlElement& element : HtmlElements()) {
        probe += "<" + std::string(element.Name) + ">";
        if (element.EndTag) probe += "</" + std::string(element.Name) + ">";
        probe += "\n";
    }
    probe += "</body></html>\n";
    TCollector collector;
    TidyBuffer sink;
    tidyBufInit(&sink);
    {
        const TDoc doc = NewDoc(collector, sink);
        tidyParseString(doc.get(), probe.c_str());
    }
    tidyBufFree(&sink);
    TNewTags tags;
    for (const TTidyMessage& message : collector.Messages) {
        if (message.Key != "UNKNOWN_ELEMENT" || message.Arguments.empty()) continue;
        std::string name = message.Arguments.front();
        if (name.size() < 3 || name.front() != '<' || name.back() != '>') continue;
        name = name.substr(1, name.size() - 2);
        const THtmlElement* element = FindHtmlElement(name);
        if (!element) continue;
        std::string& list = !element->EndTag ? tags.Empty : element->Phrasing ? tags.Inline : tags.Block;
        if (!list.empty()) list += ' ';
        list += name;
    }
    return tags;
}

[[nodiscard]] const TNewTags& NewTags() {
    static const TNewTags tags = FindNewTags();
    return tags;
}

}  // namespace

std::vector<TTidyMessage> TidyMessages(std::string_view utf8Page) {
    const TNewTags& tags = NewTags();
    TCollector collector;
    TidyBuffer sink;
    tidyBufInit(&sink);
    {
        const TDoc doc = NewDoc(collector, sink);
        if (!tags.Block.empty()) tidyOptSetValue(doc.get(), TidyBlockTags, tags.Block.c_str());
        if (!tags.Inline.empty()) tidyOptSetValue(doc.get(), TidyInlineTags, tags.Inline.c_str());
        if (!tags.Empty.empty()) tidyOptSetValue(doc.get(), TidyEmptyTags, tags.Empty.c_str());
        Run(doc.get(), utf8Page);
    }
    tidyBufFree(&sink);
    return std::move(collector.Messages);
}

}  // namespace authoring
