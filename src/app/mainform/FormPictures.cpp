// The main window's colour, picture and link commands.
#include "FormPictures.h"

#include "ColorNames.h"
#include "CurrentPage.h"
#include "DialogHost.h"
#include "FormDocuments.h"
#include "PictureLinkSnippets.h"
#include "QtPictureSize.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace tovu {

namespace {

// The destructor goes through these names to empty their handlers. They must match the ones
// ConnectCommands connects: a name left out here would leave the window holding a lambda with a
// dead this.
constexpr authoring::THandlerName kHandlers[] = {"ColorBtnClick", "ImgBtnClick", "AnchorBtnClick", "InsertPicturePath"};

// The process's working folder as it was, back when the command ends, however it ends.
class TWorkingFolderKept {
public:
    // The folder is read at construction, so an instance has to stand before the dialog opens.
    TWorkingFolderKept() : folder_(QDir::currentPath()) {}
    ~TWorkingFolderKept() {
        // A destructor has nobody to return an error to, so a failed return goes to stderr and the
        // command's result stands.
        if (QDir::currentPath() != folder_ && !QDir::setCurrent(folder_))
            std::fprintf(stderr, "tovu: cannot return to the working folder %s\n", qUtf8Printable(folder_));
    }
    TWorkingFolderKept(const TWorkingFolderKept&) = delete;
    TWorkingFolderKept& operator=(const TWorkingFolderKept&) = delete;

private:
    QString folder_;
};

// Both file dialogs: open dialogs with a picture preview, for files that exist.
zt::TztFileDialog FileDialog(std::string title, std::string filter, std::string defaultExt) {
    zt::TztFileDialog dialog;
    dialog.Title = std::move(title);
    dialog.Filter = std::move(filter);
    dialog.DefaultExt = std::move(defaultExt);
    dialog.Options = zt::ofPathMustExist | zt::ofFileMustExist | zt::ofPicturePreview;
    return dialog;
}

}  // namespace

TFormPictures::TFormPictures(const TWindowParts& window, zt::TztFileDialogs& fileDialogs, TFormDocuments& documents)
    // The pictures a browser shows today besides the three of old: JPEG under its long name,
    // SVG (measured by Qt's SVG reader), WebP and AVIF (inserted without a size where no image
    // plug-in reads it).
    : OpenPictureDialog1(FileDialog("Выбор рисунка",
                                    "Рисунки Web (*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif)|"
                                    "*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif|"
                                    "Все файлы (*.*)|*.*",
                                    "gif")),
      OpenDialog1(FileDialog("Выбрать связанную Web-страницу",
                             "Web-страницы (*.htm,*.html)|*.htm;*.html|"
                             "Рисунки Web (*.gif,*.jpg,*.jpeg,*.png,*.svg,*.webp,*.avif)|"
                             "*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif|Все файлы (*.*)|*.*",
                             "html")),
      window_(window.Window),
      commands_(window.Commands),
      editor_(window.Editor),
      page_(window.Page),
      dialogs_(window.Dialogs),
      fileDialogs_(fileDialogs),
      documents_(documents) {
    // A page may have been opened before the dialogs were made.
    OpenPictureDialog1.InitialDir = documents_.FileManager().InitialDir;
    OpenDialog1.InitialDir = documents_.FileManager().InitialDir;
    // From here on DocumentFolderChanged keeps both dialogs' folders current; the two lines above
    // cover what was opened before this object listened.
    documents_.AddListener(this);
    ConnectCommands();
}

TFormPictures::~TFormPictures() {
    // Both registrations hold this object, so both are undone before its members go.
    documents_.RemoveListener(this);
    for (const authoring::THandlerName name : kHandlers) commands_.ConnectHandler(name, {});
}

void TFormPictures::ConnectCommands() {
    commands_.ConnectHandler("ColorBtnClick", [this](QObject*) { ColorBtnClick(); });
    commands_.ConnectHandler("ImgBtnClick", [this](QObject*) { ImgBtnClick(); });
    // This handler passes the sender on because two buttons share it and AnchorBtnClick tells them
    // apart.
    commands_.ConnectHandler("AnchorBtnClick", [this](QObject* sender) { AnchorBtnClick(sender); });
    commands_.ConnectHandler("InsertPicturePath", [this](QObject*) { InsertPicturePath(); });
}

void TFormPictures::DocumentFolderChanged(const std::string& folder) {
    // The picture chosen last no longer says where to look once the page is somewhere else; a save
    // in the same folder keeps it.
    if (folder != OpenPictureDialog1.InitialDir) OpenPictureDialog1.FileName.clear();
    // Assigned after the comparison above; the other way round the folders would always be equal
    // and the old picture's name would never be cleared. Going from /site to /site/news clears it,
    // saving again in /site does not.
    OpenPictureDialog1.InitialDir = folder;
    // The link dialog's file name needs no clearing here, since AnchorBtnClick empties it before
    // showing the dialog.
    OpenDialog1.InitialDir = folder;
}

void TFormPictures::ColorBtnClick() {
    const std::optional<QColor> color = dialogs_.ChooseColor(&window_, lastColor_);
    // On Cancel lastColor_ stays, so the next dialog opens with the same colour as this one.
    if (!color) return;
    lastColor_ = *color;
    // QColor gives its components as ints from 0 to 255, so the casts lose nothing; the alpha is
    // not passed on.
    Editor().InsertSnippet(authoring::ColorText(static_cast<unsigned char>(color->red()),
                                                static_cast<unsigned char>(color->green()),
                                                static_cast<unsigned char>(color->blue())));
}

void TFormPictures::ImgBtnClick() {
    const TWorkingFolderKept kept;
    const std::optional<std::string> picture = ChoosePicture();
    if (!picture) return;
    // The address is built from UTF-8 paths and converted last, because it is joined below with a
    // selection already in the document's encoding.
    const std::string address = ToEditorText(authoring::PictureAddress(*picture, PageFileName()));
    // Measured by the file's own path: the address is meant for the page and may have been altered
    // by the conversion.
    const authoring::TPictureSize size = MeasurePicture(QString::fromStdString(*picture));
    // The selected text is read before InsertSnippet runs, as the snippet takes the selection's
    // place.
    Editor().InsertSnippet(authoring::ImgSnippet(address, size, Editor().GetSelText()));
}

void TFormPictures::AnchorBtnClick(QObject* sender) {
    // Item can return null, and a null sender would then equal it; the first test makes a call
    // without a sender insert the whole link.
    const bool addressOnly = sender != nullptr && sender == commands_.Item("FindFileBtn");
    // One dialog object serves both buttons, so the title is set anew on each call.
    OpenDialog1.Title = addressOnly ? "Выбрать связанный файл" : "Выбрать связанную Web-страницу";
    OpenDialog1.FileName.clear();
    // No TWorkingFolderKept here, unlike the picture commands: the folder change below is meant to
    // last. Cancel returns before it.
    if (!fileDialogs_.ExecuteOpen(OpenDialog1)) return;
    const std::string file = QDir::cleanPath(QString::fromStdString(OpenDialog1.FileName)).toStdString();
    // Later relative names resolve from the linked file's folder.
    const QString folder = QFileInfo(QString::fromStdString(file)).absolutePath();
    // A failure is reported and the link is still inserted.
    if (!QDir::setCurrent(folder))
        std::fprintf(stderr, "tovu: cannot make %s the working folder\n", qUtf8Printable(folder));
    const std::string address = ToEditorText(authoring::LinkAddress(file, PageFileName()));
    if (addressOnly)
        Editor().InsertSnippet(address);
    else
        Editor().InsertSnippet(authoring::AnchorSnippet(address, Editor().GetSelText()));
}

void TFormPictures::InsertPicturePath() {
    // Restores the folder on Cancel and on an exception too.
    const TWorkingFolderKept kept;
    const std::optional<std::string> picture = ChoosePicture();
    if (!picture) return;
    Editor().InsertSnippet(ToEditorText(authoring::PictureAddress(*picture, PageFileName())));
}

std::optional<std::string> TFormPictures::ChoosePicture() {
    if (!fileDialogs_.ExecuteOpen(OpenPictureDialog1)) return std::nullopt;
    return QDir::cleanPath(QString::fromStdString(OpenPictureDialog1.FileName)).toStdString();
}

// Cleaned the same way as the chosen files, so that the address functions get both paths in one
// form.
std::string TFormPictures::PageFileName() const {
    const std::string page = page_.PageFileName();
    return page.empty() ? page : QDir::cleanPath(QString::fromStdString(page)).toStdString();
}

// The codec is asked for at each call, since the document's encoding can differ from one command
// to the next.
std::string TFormPictures::ToEditorText(const std::string& address) const {
    return editor_.EditorView()->Codec().FromUtf8(address);
}

zt::TztSyntaxMemo& TFormPictures::Editor() const { return editor_.Editor(); }

}  // namespace tovu
