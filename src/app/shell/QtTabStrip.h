// The document manager's tab strip over a QTabBar.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTabBar>

#include "ztTabStrip.h"

namespace tovu {

// Keeps the bar's tabs as the manager sets them, without firing OnChanging or OnChange. Whatever
// switch the bar makes by itself (a click, the arrow keys, the wheel) is
// taken back and replayed through SelectByUser, so the tab being left is still current while
// OnChanging runs. The bar is not owned and may go first; a strip without its bar is empty.
class TQtTabStrip final : public QObject, public zt::TztTabStrip {
public:
    explicit TQtTabStrip(QTabBar& bar);

    [[nodiscard]] int Count() const override;
    [[nodiscard]] int TabIndex() const override;
    void SetTabIndex(int index) override;
    [[nodiscard]] std::string Caption(int index) const override;
    void SetCaption(int index, const std::string& caption) override;
    void Insert(int index, const std::string& caption) override;
    void Delete(int index) override;
    // The hint is the tab's tool tip, and a marked tab's caption is drawn in dark red.
    void SetHint(int index, const std::string& hint) override;
    // A tab whose document has changes not saved shows "*" after its caption; the caption the
    // manager reads stays the document's name.
    void SetModifiedMark(int index, bool modified);
    [[nodiscard]] bool ModifiedMark(int index) const;

    // The caption of the bar's tab index as the strip keeps it, without the mark.
    [[nodiscard]] static std::string CaptionAt(const QTabBar& bar, int index);

    [[nodiscard]] QTabBar* Bar() const { return bar_; }

private:
    // Runs a change of the bar with its own switches ignored.
    template <typename Change>
    void quietly(Change&& change);
    void barSwitched(int index);

    QPointer<QTabBar> bar_;
    int current_ = -1;  // the tab current as far as the manager knows
    bool quiet_ = false;
};

}  // namespace tovu
