// Records the accessibility events Qt is asked to send about one object.
#include "AccessibleRecorder.h"

#include <utility>

namespace tovu::test {

namespace {

// Turns the accessibility updates Qt raises about one watched object into short strings a test can
// compare. Qt's update handler is a plain function with no context argument, so the constructor
// leaves the recorder in this pointer, and Record finds the watched object and the list through
// it. Take hands the list over and leaves it empty. There is one pointer and one handler, so
// recorders must not overlap in time: a second takes both over, and the end of either clears them.
TAccessibleRecorder* recorder = nullptr;

QString Quoted(const QString& text) { return QStringLiteral("«") + text + QStringLiteral("»"); }

}  // namespace

TAccessibleRecorder::TAccessibleRecorder(QObject& object) : object_(object) {
    recorder = this;
    QAccessible::installUpdateHandler(&TAccessibleRecorder::Record);
}

TAccessibleRecorder::~TAccessibleRecorder() {
    // With no handler installed, Qt sends updates on its usual way again.
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}

QStringList TAccessibleRecorder::Take() { return std::exchange(Events, {}); }

void TAccessibleRecorder::Record(QAccessibleEvent* event) {
    // The handler hears about every object in the application.
    if (recorder == nullptr || event->object() != &recorder->object_) return;
    QString said;
    switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
            said = QStringLiteral("insert %1 ").arg(e->changePosition()) + Quoted(e->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
            said = QStringLiteral("remove %1 ").arg(e->changePosition()) + Quoted(e->textRemoved());
            break;
        }
        case QAccessible::TextUpdated: {
            const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
            said = QStringLiteral("update %1 ").arg(e->changePosition()) + Quoted(e->textRemoved()) + u' ' +
                   Quoted(e->textInserted());
            break;
        }
        case QAccessible::TextCaretMoved:
            said = QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            break;
        case QAccessible::TextSelectionChanged: {
            const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
            said = QStringLiteral("selection %1 %2").arg(e->selectionStart()).arg(e->selectionEnd());
            break;
        }
        case QAccessible::NameChanged:
            // The event carries no name, so the interface is asked for the one it has now.
            said = QStringLiteral("name ") +
                   Quoted(QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name));
            break;
        // Focus, state and place are the toolkit's own.
        default: return;
    }
    recorder->Events << said;
}

}  // namespace tovu::test
