// The main window's editor as the window configures it: font, colours, options and styles.
#include "EditorSetup.h"

#include "ztSyntaxMemo.h"

namespace tovu {

int ConfigureEditor(zt::TztSyntaxMemo& editor) {
    // Fields written directly: this is the first set-up, measured at the first paint or resize.
    zt::TFont font;
    font.Name = "Courier New";
    font.Height = -13;
    editor.SetFont(font);
    editor.BkColor = zt::clWhite;
    editor.SelColor = zt::clWhite;
    editor.SelBkColor = zt::clNavy;
    editor.AutoIndent = true;
    editor.GutterWidth = 0;
    editor.SetGutterColor(zt::clBtnFace);
    editor.TabSize = 4;
    editor.SetUndoLimit(100);
    editor.DelErase = true;
    editor.ReadOnly = false;
    editor.HiddenCaret = false;
    editor.SetCaseSensitive(false);
    editor.SetDelimiterStyle({zt::clBlue, zt::clWhite, 0});
    editor.SetCommentStyle({zt::clSilver, zt::clWhite, zt::fsItalic});
    editor.SetNumberStyle({zt::clNavy, zt::clWhite, zt::fsBold});

    const int tagStyle = editor.Styles().Add(zt::clBlue, zt::clWhite, 0);
    editor.AddBrackets(tagStyle, {"<>"});
    return tagStyle;
}

}  // namespace tovu
