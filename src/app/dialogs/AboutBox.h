// `TAboutBox` "О программе": the program's icon and name, its version, the system it runs on, the
// browser engine and the memory that was available when it started.
#pragma once

#include "FixedDialog.h"
#include "SystemInfo.h"

#include <string_view>

class QLabel;
class QPushButton;
class TztURLLabel;

namespace tovu {

class TAboutBox final : public TFixedDialog {
public:
    // FormCreate: the labels filled once, from the version and the system as read at start and
    // the browser engine the pane shows pages with; the project's address becomes a link when
    // there is one.
    TAboutBox(std::string_view version, const TSystemInfo& system, std::string_view homePage, std::string_view engine,
              QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Product = nullptr;
    QLabel* Version = nullptr;
    TztURLLabel* HomePage = nullptr;
    QLabel* OSLabel = nullptr;
    QLabel* EngineLabel = nullptr;
    QLabel* MemLabel = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    // Each opening starts at the button, so that Enter closes the box whatever had the focus
    // when it was last closed.
    void showEvent(QShowEvent* event) override;
};

}  // namespace tovu
