// The engine's view in the pane: its context menu and the user's clicks and keys.
#include "PageView.h"

#include "EnginePage.h"
#include "PageScheme.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <utility>
#include <vector>

namespace tovu {

namespace {

using A = QWebEnginePage::WebAction;

// What the engine's menu offers that works in the pane, in Russian. Saving and downloading
// (nothing takes a download), new windows and tabs (there is one pane), the developer tools and
// the engine's own source view (which shows nothing) are left out.
constexpr std::pair<A, const char*> kKept[] = {
    {A::Back, "Назад"},
    {A::Forward, "Вперед"},
    {A::Stop, "Остановить"},
    {A::Reload, "Обновить"},
    {A::Cut, "Вырезать"},
    {A::Copy, "Копировать"},
    {A::Paste, "Вставить"},
    {A::PasteAndMatchStyle, "Вставить без оформления"},
    {A::Undo, "Отменить"},
    {A::Redo, "Повторить"},
    {A::SelectAll, "Выделить все"},
    {A::Unselect, "Снять выделение"},
    {A::CopyLinkToClipboard, "Копировать адрес ссылки"},
    {A::CopyImageToClipboard, "Копировать рисунок"},
    {A::CopyImageUrlToClipboard, "Копировать адрес рисунка"},
    {A::CopyMediaUrlToClipboard, "Копировать адрес видео или звука"},
    {A::ToggleMediaPlayPause, "Воспроизвести или остановить"},
    {A::ToggleMediaMute, "Включить или выключить звук"},
    {A::ToggleMediaLoop, "Повторять по кругу"},
    {A::ToggleMediaControls, "Показать кнопки проигрывателя"},
    {A::ExitFullScreen, "Выйти из полноэкранного режима"},
};

// Leaves in menu the kept actions of page, named in Russian, with one separator between groups.
void KeepWorkingActions(QMenu& menu, QWebEnginePage& page) {
    std::vector<QAction*> kept;
    for (const auto& [action, text] : kKept) {
        QAction* item = page.action(action);
        item->setText(QString::fromUtf8(text));
        kept.push_back(item);
    }
    bool separate = false;
    bool any = false;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            separate = any;
            menu.removeAction(item);
        } else if (std::find(kept.begin(), kept.end(), item) == kept.end()) {
            menu.removeAction(item);
        } else {
            if (separate) menu.insertSeparator(item);
            separate = false;
            any = true;
        }
    }
}

}  // namespace

TPageView::TPageView(QWidget* parent) : QWebEngineView(parent) {}

bool TPageView::event(QEvent* event) {
    // The engine paints and takes input in a widget of its own, made with each page.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool TPageView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) {
        if (auto* shown = dynamic_cast<TEnginePage*>(page())) shown->NoteUserGesture();
    }
    return QWebEngineView::eventFilter(watched, event);
}

void TPageView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    KeepWorkingActions(*menu, *page());
    if (OnShowSource && FileAddress(url()).isLocalFile()) {
        if (!menu->isEmpty()) menu->addSeparator();
        QAction* source = menu->addAction(QStringLiteral("Исходный текст"));
        source->setObjectName(QStringLiteral("ShowSource"));
        connect(source, &QAction::triggered, this, [this] {
            if (OnShowSource) OnShowSource();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace tovu
