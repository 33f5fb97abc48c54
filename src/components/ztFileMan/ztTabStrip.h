// The tab strip the document manager keeps in step with its records; the platform layer draws it.
#pragma once

#include <string>

namespace zt {

// What a strip tells the one who keeps it in step with the documents: the user leaves the current
// tab for another, and the strip goes.
class TztTabEvents {
public:
    // The current tab is about to be left; it is still current.
    virtual void TabLeaving() = 0;
    // Another tab has become current.
    virtual void TabEntered() = 0;
    // The strip is being destroyed: it is to be forgotten.
    virtual void StripGone() noexcept = 0;

protected:
    ~TztTabEvents() = default;
};

class TztTabStrip {
public:
    TztTabStrip() = default;
    virtual ~TztTabStrip();
    TztTabStrip(const TztTabStrip&) = delete;
    TztTabStrip& operator=(const TztTabStrip&) = delete;

    // The strip's contents. None of these tells the events: a change made from code is announced
    // by whoever made it.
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

    // Who hears the user's switches and the strip's end; none hears nothing.
    void SetEvents(TztTabEvents* events) noexcept { events_ = events; }
    [[nodiscard]] TztTabEvents* Events() const noexcept { return events_; }

    // The user picked tab index: TabLeaving, the switch, TabEntered. The platform layer calls it
    // before the toolkit changes the current tab (QTabBar::tabBarClicked comes first).
    void SelectByUser(int index);

    // The first tab captioned caption with letter case ignored, -1 when none.
    [[nodiscard]] int IndexOfCaption(const std::string& caption) const;

private:
    TztTabEvents* events_ = nullptr;
};

}  // namespace zt
