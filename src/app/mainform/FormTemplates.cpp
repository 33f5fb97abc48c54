// The new documents that start from a skeleton: an ordinary page, a frame page, a style sheet.
#include "FormTemplates.h"

#include "FormDocuments.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace tovu {

namespace {

// Starts a new document from a skeleton chosen by the menu command. The table pairs handler names
// with template kinds, and both the constructor and the destructor walk it, so a new row is
// connected and cleared alike. NewFromTemplate makes the document first and then fills the editor.
struct TTemplateCommand {
    authoring::THandlerName Handler;
    authoring::TPageTemplateKind Kind;
};

constexpr TTemplateCommand kCommands[] = {
    {"NewNormalMIClick", authoring::TPageTemplateKind::NormalPage},
    {"NewFrameMIClick", authoring::TPageTemplateKind::FramePage},
    {"NewCSSFileMIClick", authoring::TPageTemplateKind::StyleSheet},
};

}  // namespace

TFormTemplates::TFormTemplates(const TWindowParts& window, TFormDocuments& documents)
    : commands_(window.Commands), editor_(window.Editor), documents_(documents) {
    for (const TTemplateCommand& command : kCommands)
        commands_.ConnectHandler(command.Handler, [this, kind = command.Kind](QObject*) { NewFromTemplate(kind); });
}

TFormTemplates::~TFormTemplates() {
    for (const TTemplateCommand& command : kCommands) commands_.ConnectHandler(command.Handler, {});
}

void TFormTemplates::NewFromTemplate(authoring::TPageTemplateKind kind) {
    const authoring::TPageTemplate& page = authoring::PageTemplate(kind);
    // Must come before the codec and the editor are used, so that the skeleton is encoded for the
    // new document and does not land in the previous one.
    documents_.NewPage(page.StyleSheet ? TNewPageKind::Css : TNewPageKind::Html);
    std::vector<std::string> lines;
    lines.reserve(page.Lines.size());
    const utf8::TDocumentCodec codec = editor_.EditorView()->Codec();
    for (const std::string_view line : page.Lines) lines.push_back(codec.FromUtf8(line));
    zt::TztSyntaxMemo& editor = editor_.Editor();
    editor.SetLines(std::move(lines));
    // The caret can be placed only once the lines exist; resetting the selection afterwards leaves
    // none behind from the move.
    editor.MoveCaret(page.CaretCol, page.CaretLine);
    editor.ResetSelection();
}

}  // namespace tovu
