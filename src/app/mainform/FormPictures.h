// The main window's colour, picture and link commands: the colour dialog, the picture and link
// file dialogs, and what they choose inserted into the active page at the caret.
#pragma once

#include "DocumentsListener.h"

#include "ztFileDialogs.h"

#include <QColor>

#include <optional>
#include <string>

class QObject;
class QWidget;

namespace zt {
class TztSyntaxMemo;
}

namespace tovu {

class TCurrentPage;
class TDialogHost;
class TFormDocuments;
class TWindowCommands;
class TWindowEditor;
struct TWindowParts;

class TFormPictures final : private TDocumentsListener {
public:
    // Connects ColorBtnClick, ImgBtnClick, AnchorBtnClick and InsertPicturePath to the window,
    // and has both file dialogs start in the folder of the page opened or saved last. Everything
    // passed must outlive this.
    TFormPictures(const TWindowParts& window, zt::TztFileDialogs& fileDialogs, TFormDocuments& documents);
    ~TFormPictures();
    TFormPictures(const TFormPictures&) = delete;
    TFormPictures& operator=(const TFormPictures&) = delete;

    // --- commands; a cancelled dialog inserts nothing and leaves the selection alone
    // A colour name, or "#RRGGBB" for a colour without one, in place of the selection.
    void ColorBtnClick();
    // An img tag with the picture's address and, when it can be measured, its size; the
    // selection follows the tag.
    void ImgBtnClick();
    // A link to the chosen file around the selection; only the address when sender is the
    // FindFileBtn button. The working folder becomes the chosen file's folder.
    void AnchorBtnClick(QObject* sender);
    // Only the picture's address, in place of the selection.
    void InsertPicturePath();

    // The picture dialog (ImgBtnClick, InsertPicturePath) and the link dialog (AnchorBtnClick).
    // The picture dialog keeps the picture chosen last, so that it opens beside it again until
    // a page in another folder is opened or saved.
    zt::TztFileDialog OpenPictureDialog1;
    zt::TztFileDialog OpenDialog1;

private:
    void ConnectCommands();
    void DocumentFolderChanged(const std::string& folder) override;
    // The picture dialog's choice; nullopt on Cancel.
    [[nodiscard]] std::optional<std::string> ChoosePicture();
    // The active page's full path, empty for a page never saved.
    [[nodiscard]] std::string PageFileName() const;
    // A UTF-8 address as the active document holds text: what the code page lacks is replaced as
    // in typed text.
    [[nodiscard]] std::string ToEditorText(const std::string& address) const;
    [[nodiscard]] zt::TztSyntaxMemo& Editor() const;

    QWidget& window_;
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TCurrentPage& page_;
    TDialogHost& dialogs_;
    zt::TztFileDialogs& fileDialogs_;
    TFormDocuments& documents_;
    // The colour dialog opens with the colour chosen last, black at first.
    QColor lastColor_{Qt::black};
};

}  // namespace tovu
