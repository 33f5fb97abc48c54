// The main window's editor as the window configures it: font, colours, options and styles.
#pragma once

namespace zt {
class TztSyntaxMemo;
}

namespace tovu {

// Sets the editor up over its control defaults and adds the tag style, blue on white, with the
// bracket pair "<>" registered for it: this is what colours HTML tags from "<" to the next ">".
// Answers the tag style's index.
int ConfigureEditor(zt::TztSyntaxMemo& editor);

}  // namespace tovu
