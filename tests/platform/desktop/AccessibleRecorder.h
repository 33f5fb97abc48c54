// Records the accessibility events Qt is asked to send about one object, instead of sending them
// to the screen reader, while it lives: what a screen reader would hear, in order.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

#include <ostream>

namespace tovu::test {

class TAccessibleRecorder {
public:
    explicit TAccessibleRecorder(QObject& object);
    ~TAccessibleRecorder();
    TAccessibleRecorder(const TAccessibleRecorder&) = delete;
    TAccessibleRecorder& operator=(const TAccessibleRecorder&) = delete;

    // Each event of the text, its caret, selection and name, as "insert 3 «a»", "remove 3 «a»",
    // "update 3 «old» «new»", "caret 4", "selection 2 5", "name «...»".
    QStringList Events;
    // The events recorded since the last call, and none left.
    [[nodiscard]] QStringList Take();

private:
    static void Record(QAccessibleEvent* event);

    QObject& object_;
};

}  // namespace tovu::test

// Readable test output of what was heard.
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *os << (i > 0 ? ", \"" : "\"") << QString(texts[i]).replace(u'\n', QStringLiteral("\\n")).toStdString() << '"';
    *os << '}';
}
