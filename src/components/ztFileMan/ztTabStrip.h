// The tab strip the document manager keeps in step with its records; the platform layer draws it.
#pragma once

#include <functional>
#include <string>

namespace zt {

class TztFileMan;

class TztTabStrip {
public:
    using TTabEvent = std::function<void(TztTabStrip& sender)>;

    TztTabStrip() = default;
    virtual ~TztTabStrip();
    TztTabStrip(const TztTabStrip&) = delete;
    TztTabStrip& operator=(const TztTabStrip&) = delete;

    // The strip's contents. None of these fires OnChanging or OnChange: a change made from code
    // is announced by whoever made it.
    [[nodiscard]] virtual int Count() const = 0;
    // The current tab, -1 when there is none.
    [[nodiscard]] virtual int TabIndex() const = 0;
    virtual void SetTabIndex(int index) = 0;
    [[nodiscard]] virtual std::string Caption(int index) const = 0;
    virtual void SetCaption(int index, const std::string& caption) = 0;
    virtual void Insert(int index, const std::string& caption) = 0;
    virtual void Delete(int index) = 0;
    // Marks the tab with a hint on what is special about its document; empty clears the mark.
    virtual void SetHint(int index, const std::string& hint) = 0;

    // The current tab is about to be left; a tab has become current.
    TTabEvent OnChanging;
    TTabEvent OnChange;

    // The user picked tab index: OnChanging, the switch, OnChange. The platform layer calls it
    // before the toolkit changes the current tab (QTabBar::tabBarClicked comes first).
    void SelectByUser(int index);

    // The first tab captioned caption with letter case ignored, -1 when none.
    [[nodiscard]] int IndexOfCaption(const std::string& caption) const;

private:
    friend class TztFileMan;
    // The manager attached to this strip; it forgets the strip when the strip goes first.
    TztFileMan* attachedTo_ = nullptr;
};

}  // namespace zt
