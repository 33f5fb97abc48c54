// The tool bar `Bar` built from the tool bar table: one action per button, toggle groups, pictures.
#include "ToolBarActions.h"

#include "MenuActions.h"
#include "QtText.h"
#include "ToolIcons.h"
#include "ToolbarTable.h"

#include <QAction>
#include <QActionGroup>
#include <QSizePolicy>
#include <QToolBar>
#include <QToolButton>

namespace tovu {

namespace {

// Turns the rows of the tool bar table into actions on a QToolBar and keeps them by name for
// lookup. Build has to run first, since Action only searches the map that Build fills. The actions
// are children of the bar, so the bare pointers in the map last only as long as the bar does. No
// signal is connected here: an action merely carries its handler's name as a property.
constexpr std::string_view kCloseButton = "CloseBtn";
constexpr int kIconSize = 24;
constexpr int kSmallIconSize = 14;

}  // namespace

void TToolBarActions::Build(QToolBar& bar) {
    bar.setFixedHeight(kToolBarHeight);
    bar.setIconSize(QSize(kIconSize, kIconSize));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setContextMenuPolicy(Qt::PreventContextMenu);

    std::map<int, QActionGroup*> groups;
    for (const authoring::TToolButton& button : authoring::ToolButtons()) {
        if (button.Name == kCloseButton) {
            auto* spacer = new QWidget(&bar);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bar.addWidget(spacer);
        }
        auto* action = new QAction(ToolButtonIcon(button.Name), ToQString(button.Hint), &bar);
        action->setObjectName(ToQString(button.Name));
        action->setToolTip(ToQString(button.Hint));
        action->setProperty(kHandlerProperty, ToQString(button.Handler));
        if (button.Group != 0) {
            // A reference into the map, so that the group made below is stored for the next button
            // with this number. The first button of a group decides the policy; AllowAllUp of
            // later ones is not read.
            QActionGroup*& group = groups[button.Group];
            if (group == nullptr) {
                group = new QActionGroup(&bar);
                // A group of one button that may be released is a plain toggle.
                group->setExclusionPolicy(button.AllowAllUp ? QActionGroup::ExclusionPolicy::ExclusiveOptional
                                                            : QActionGroup::ExclusionPolicy::Exclusive);
            }
            action->setCheckable(true);
            action->setChecked(button.DownAtStart);
            group->addAction(action);
        }
        action->setEnabled(!button.DisabledAtStart);
        action->setVisible(!button.Hidden);
        bar.addAction(action);
        // The bar makes the button's widget inside addAction; before that call widgetForAction
        // would return nullptr here.
        bar.widgetForAction(action)->setAccessibleName(ToQString(authoring::SpokenName(button)));
        if (button.Name == kCloseButton) {
            if (auto* tool = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
                tool->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
        }
        // Hidden and disabled buttons are entered too, so a lookup finds them and they can be
        // shown or enabled later.
        actions_.emplace(std::string(button.Name), action);
    }
}

QAction* TToolBarActions::Action(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

}  // namespace tovu
