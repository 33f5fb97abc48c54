// Checks every dialog takes: its texts fit at the font it was made with, and Tab reaches each of
// its controls.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

namespace tovu::test {

// Each caption of window's visible controls that is cut short: buttons, check and radio boxes,
// labels, group box titles, page tabs and list headers; "" when all fit.
[[nodiscard]] QStringList ClippedTexts(QWidget& window);

// The controls Tab visits from the focused one until it comes round, by object name or caption.
[[nodiscard]] QStringList TabCycle(QWidget& window);
// The visible, enabled controls of window that Tab may reach (a group of radio buttons once).
[[nodiscard]] QStringList TabStops(QWidget& window);

// What a screen reader finds in window, in the order it reads it: each shown control with a name
// or a value, depth first through the accessible tree, as "role: name" ("role: name = value" for
// a field), the window itself left out. Roles are spoken in English ("label", "edit", "button").
[[nodiscard]] QStringList SpokenOrder(QWidget& window);

// While it lives, the application's font is the default one scaled by factor; dialogs made
// meanwhile take it.
class TScaledFont {
public:
    explicit TScaledFont(double factor);
    ~TScaledFont();
    TScaledFont(const TScaledFont&) = delete;
    TScaledFont& operator=(const TScaledFont&) = delete;

private:
    QFont old_;
};

}  // namespace tovu::test

// Readable test output for the toolkit's strings.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
