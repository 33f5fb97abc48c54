// The page check in the window.
#include "FormHints.h"

#include "AppSettings.h"
#include "CaptionParts.h"
#include "CurrentPage.h"
#include "EditorGutter.h"
#include "HtmlElements.h"
#include "MarkupChars.h"
#include "OpenElements.h"
#include "PageLines.h"
#include "QtText.h"
#include "Utf8Declaration.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"
#include "WindowStatus.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace tovu {

namespace {

using TLayer = zt::TztCustomMemo::TMarkLayer;

constexpr authoring::THandlerName kCommands[] = {"CheckPageClick", "NextHintClick", "PrevHintClick", "ToUtf8Click"};

// Whether the text is larger than the size checked while typing. A page of more lines than that
// has bytes is larger whatever its lines hold, and its lines need not be counted at each key.
[[nodiscard]] bool IsLarge(const zt::TztMemoStrings& lines, std::size_t limit) {
    if (static_cast<std::size_t>(lines.Count()) > limit) return true;
    std::size_t bytes = 0;
    for (int i = 0; i < lines.Count(); ++i) bytes += lines.Length(i) + 1;
    return bytes > limit;
}

// The name of the tag whose "<" is the last one at or before col on the line, when col stands in
// it or right after it: [start, end) of the name, or nullopt.
[[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> TagNameAt(std::string_view line, std::size_t col) {
    if (line.empty()) return std::nullopt;
    const std::size_t lt = line.rfind('<', std::min(col, line.size() - 1));
    if (lt == std::string_view::npos) return std::nullopt;
    std::size_t start = lt + 1;
    if (start < line.size() && line[start] == '/') ++start;
    if (start >= line.size() || !authoring::IsAsciiLetter(line[start])) return std::nullopt;
    std::size_t end = start;
    while (end < line.size() && authoring::IsNameChar(line[end])) ++end;
    if (col < start || col > end) return std::nullopt;
    return std::pair{start, end};
}

}  // namespace

TFormHints::TFormHints(const TWindowParts& window)
    : commands_(window.Commands),
      editor_(window.Editor),
      status_(window.Status),
      page_(window.Page),
      settings_(window.Settings),
      window_(&window.Window) {
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] { check(); });
    // A caret held on an arrow key moves many times before the window is idle: the pairing
    // follows once.
    pairing_.setSingleShot(true);
    pairing_.setInterval(0);
    connect(&pairing_, &QTimer::timeout, this, [this] { pairTags(); });
    commands_.ConnectHandler("CheckPageClick", [this](QObject*) { CheckPageClick(); });
    commands_.ConnectHandler("NextHintClick", [this](QObject*) { NextHintClick(); });
    commands_.ConnectHandler("PrevHintClick", [this](QObject*) { PrevHintClick(); });
    commands_.ConnectHandler("ToUtf8Click", [this](QObject*) { ToUtf8Click(); });
    editor_.EditorView()->installEventFilter(this);
    editor_.Editor().OnGutterClick = [this](zt::TztCustomMemo& editor, int line) {
        // A click beside a marked line goes to its first hint.
        for (const zt::TTextMark& mark : editor.Marks(TLayer::Hints).OnLine(line)) {
            editor.MoveCaret(mark.From, line);
            editor.ResetSelection();
            editor_.EditorMoveCursor();
            editor_.EditorView()->setFocus();
            return;
        }
    };
    editor_.AddEditorListener(this);
}

TFormHints::~TFormHints() {
    // A window that went first took its editor and handlers with it.
    if (window_.isNull()) return;
    editor_.RemoveEditorListener(this);
    editor_.Editor().OnGutterClick = {};
    for (const authoring::THandlerName command : kCommands) commands_.ConnectHandler(command, {});
}

bool TFormHints::enabled() const { return settings_.Hints; }

std::string TFormHints::pageText() const {
    const zt::TztMemoStrings& lines = editor_.Editor().Lines();
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        text += std::string_view(lines[i]);
        text += '\n';
    }
    return text;
}

void TFormHints::EditorTextChanged() {
    checked_ = false;
    tagsStale_ = true;
    editor_.Editor().SetMarks(TLayer::Pairs, {});
    if (!enabled()) return;
    // The marks moved with the text; the gutter and the status line follow them.
    std::vector<int> lines;
    for (const zt::TTextMark& mark : editor_.Editor().Marks(TLayer::Hints).All()) lines.push_back(mark.Line);
    editor_.Gutter().SetMarkedLines(std::move(lines));
    showCaretHint();
    // Checked at the pause after it, not now.
    schedule(kPauseMs);
}

void TFormHints::schedule(int delayMs) {
    // A check asked for a text since grown too large is not made either.
    if (enabled() && !IsLarge(editor_.Editor().Lines(), kCheckWhileTypingBytes))
        pause_.start(delayMs);
    else
        pause_.stop();
}

void TFormHints::EditorCaretMoved() {
    if (!enabled()) return;
    showCaretHint();
    // The page's tags are cut again only at the pause after a change, never on a key.
    if (!tagsStale_) pairing_.start();
}

void TFormHints::EditorDocumentShown() {
    clear();
    tagsStale_ = true;
    // Checked at once, once the document is in: a page opened shows its hints with it.
    schedule(0);
}

void TFormHints::EditorSettingsChanged() {
    editor_.Gutter().SetMarksShown(enabled());
    if (!enabled()) {
        pause_.stop();
        clear();
        editor_.Editor().SetMarks(TLayer::Pairs, {});
        return;
    }
    if (!checked_) schedule(0);
}

void TFormHints::check() {
    pause_.stop();
    if (!enabled()) return;
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    // The text checked is the one the pairing of tags reads until the next change.
    tagText_ = pageText();
    const bool page = page_.PageKind() == authoring::TPageKind::Html;
    tags_ = page ? authoring::ScanHtmlTags(tagText_) : std::vector<authoring::THtmlTag>();
    tagsStale_ = false;
    hints_ = authoring::CheckPage(tagText_, editor.Document().IsUtf8, page_.PageKind());
    checked_ = true;
    show();
    pairTags();
}

void TFormHints::show() {
    std::vector<zt::TTextMark> marks;
    std::vector<int> lines;
    for (std::size_t i = 0; i < hints_.size(); ++i) {
        const authoring::TPageHint& hint = hints_[i];
        marks.push_back(
            {hint.Line, hint.From, std::max(hint.To, hint.From + 1), zt::TMarkKind::Underline, static_cast<int>(i)});
        lines.push_back(hint.Line);
    }
    editor_.Editor().SetMarks(TLayer::Hints, std::move(marks));
    editor_.Gutter().SetMarkedLines(std::move(lines));
    showCaretHint();
}

void TFormHints::clear() {
    hints_.clear();
    checked_ = false;
    editor_.Editor().SetMarks(TLayer::Hints, {});
    editor_.Gutter().SetMarkedLines({});
    status_.ShowHint({});
}

const authoring::TPageHint* TFormHints::hintAt(int line, int col) const {
    for (const zt::TTextMark& mark : editor_.Editor().Marks(TLayer::Hints).OnLine(line)) {
        if (col >= mark.From && col < mark.To && mark.Tag < static_cast<int>(hints_.size()))
            return &hints_[static_cast<std::size_t>(mark.Tag)];
    }
    return nullptr;
}

void TFormHints::showCaretHint() {
    const zt::TztSyntaxMemo& editor = editor_.Editor();
    const std::span<const zt::TTextMark> onLine = editor.Marks(TLayer::Hints).OnLine(editor.CaretLine());
    const authoring::TPageHint* hint = hintAt(editor.CaretLine(), editor.CaretCol());
    if (!hint && !onLine.empty() && onLine.front().Tag < static_cast<int>(hints_.size()))
        hint = &hints_[static_cast<std::size_t>(onLine.front().Tag)];
    status_.ShowHint(hint ? ToQString(hint->Text) : QString());
}

void TFormHints::CheckPageClick() {
    check();
    if (!enabled()) return;
    if (hints_.empty()) {
        status_.ShowHint(QStringLiteral("Подсказок нет: ошибок на странице не найдено"));
    } else if (!status_.ShowsHint()) {
        status_.ShowHint(QStringLiteral("Подсказок: %1. Следующая — F8, предыдущая — Shift+F8")
                             .arg(static_cast<qsizetype>(hints_.size())));
    }
}

void TFormHints::ToUtf8Click() {
    zt::TztSyntaxMemo& editor = editor_.Editor();
    if (page_.IsUtf16()) {
        status_.ShowHint(QStringLiteral("Файл записан в UTF-16: браузер узнаёт кодировку по его первым байтам"));
        return;
    }
    const bool utf8 = editor.Document().IsUtf8;
    std::vector<std::string> lines;
    for (int i = 0; i < editor.Lines().Count(); ++i) {
        const std::string_view line = editor.Lines()[i];
        lines.push_back(utf8 ? std::string(line) : utf8::CodePageToUtf8(line));
    }
    // A style sheet needs no declaration: it is only converted.
    authoring::TDeclaredPage declared{lines, 0, 0};
    if (page_.PageKind() == authoring::TPageKind::Html) declared = authoring::DeclareUtf8(lines);
    // A UTF-8 page that declares UTF-8 has nothing to change.
    if (utf8 && declared.Lines == lines) return;
    std::string text;
    for (std::size_t i = 0; i < declared.Lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += declared.Lines[i];
    }
    editor.ConvertText(std::move(text), true, {declared.Col, declared.Line});
    page_.UpdateCaption();
    check();
}

void TFormHints::goToHint(int direction) {
    if (!enabled()) return;
    if (!checked_) check();
    zt::TztSyntaxMemo& editor = editor_.Editor();
    const std::vector<zt::TTextMark>& marks = editor.Marks(TLayer::Hints).All();
    if (marks.empty()) {
        status_.ShowHint(QStringLiteral("Подсказок нет"));
        return;
    }
    const zt::TCaretPos caret = editor.Caret();
    auto after = [&caret](const zt::TTextMark& m) {
        return m.Line > caret.Line || (m.Line == caret.Line && m.From > caret.Col);
    };
    auto before = [&caret](const zt::TTextMark& m) {
        return m.Line < caret.Line || (m.Line == caret.Line && m.From < caret.Col);
    };
    const zt::TTextMark* target = nullptr;
    if (direction > 0) {
        const auto next = std::find_if(marks.begin(), marks.end(), after);
        target = next != marks.end() ? &*next : &marks.front();
    } else {
        const auto previous = std::find_if(marks.rbegin(), marks.rend(), before);
        target = previous != marks.rend() ? &*previous : &marks.back();
    }
    editor.MoveCaret(target->From, target->Line);
    editor.ResetSelection();
    // The status line follows the caret, with the hint.
    editor_.EditorMoveCursor();
}

void TFormHints::pairTags() {
    zt::TztSyntaxMemo& editor = editor_.Editor();
    const int line = editor.CaretLine();
    if (line >= editor.Lines().Count()) return;
    const std::string_view text = editor.Lines()[line];
    const auto name = TagNameAt(text, static_cast<std::size_t>(editor.CaretCol()));
    if (!name || page_.PageKind() != authoring::TPageKind::Html || IsLarge(editor.Lines(), kCheckWhileTypingBytes)) {
        editor.SetMarks(TLayer::Pairs, {});
        return;
    }
    if (tagsStale_) {
        tagText_ = pageText();
        tags_ = authoring::ScanHtmlTags(tagText_);
        tagsStale_ = false;
    }
    const authoring::TPageLines lines(tagText_, editor.Document().IsUtf8);
    const std::size_t lt = text.rfind('<', name->first);
    const std::size_t offset = lines.LineStart(line) + lt;
    const auto at = std::lower_bound(tags_.begin(), tags_.end(), offset,
                                     [](const authoring::THtmlTag& tag, std::size_t o) { return tag.Start < o; });
    const int partner = at != tags_.end() && at->Start == offset
                            ? authoring::PartnerTag(tags_, static_cast<std::size_t>(at - tags_.begin()))
                            : -1;
    if (partner < 0) {
        editor.SetMarks(TLayer::Pairs, {});
        return;
    }
    std::vector<zt::TTextMark> frames;
    for (const authoring::THtmlTag* tag : {&*at, &tags_[static_cast<std::size_t>(partner)]}) {
        const int tagLine = lines.LineOf(tag->NameStart);
        const auto from = static_cast<int>(tag->NameStart - lines.LineStart(tagLine));
        frames.push_back({tagLine, from, from + static_cast<int>(tag->Name.size()), zt::TMarkKind::Frame});
    }
    editor.SetMarks(TLayer::Pairs, std::move(frames));
}

std::optional<std::string> TFormHints::tipAt(int x, int y) const {
    zt::TztSyntaxMemo& editor = editor_.Editor();
    if (!zt::PointInRect({x, y}, editor.TextRect())) return std::nullopt;
    const zt::TCaretPos cell = editor.PointToPos(x, y);
    if (cell.Line < 0 || cell.Line >= editor.Lines().Count()) return std::nullopt;
    // The point's cell, as the byte of the character it falls in.
    const zt::TCaretPos at{static_cast<int>(editor.LineCells(cell.Line).AtCell(cell.Col, false)), cell.Line};
    if (enabled()) {
        if (const authoring::TPageHint* hint = hintAt(at.Line, at.Col)) return hint->Text;
    }
    if (page_.PageKind() != authoring::TPageKind::Html) return std::nullopt;
    const std::string_view line = editor.Lines()[at.Line];
    if (static_cast<std::size_t>(at.Col) >= line.size()) return std::nullopt;
    const auto name = TagNameAt(line, static_cast<std::size_t>(at.Col));
    // The pointer on the name itself, not just after it.
    if (!name || static_cast<std::size_t>(at.Col) >= name->second) return std::nullopt;
    const std::string tag = authoring::LowerAscii(line.substr(name->first, name->second - name->first));
    const authoring::THtmlElement* element = authoring::FindHtmlElement(tag);
    if (!element) return std::nullopt;
    std::string tip = "<" + tag + "> — " + element->Caption;
    if (element->Obsolete()) tip += " (устарел: " + std::string(element->Instead) + ")";
    return tip;
}

bool TFormHints::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_.EditorView() || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<std::string> tip = tipAt(help->pos().x(), help->pos().y())) {
        QToolTip::showText(help->globalPos(), ToQString(*tip), editor_.EditorView());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

}  // namespace tovu
