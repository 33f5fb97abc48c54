// `TAboutBox`: the about box.
#include "AboutBox.h"

#include "FrameText.h"
#include "ProgramIcon.h"
#include "QtText.h"
#include "ztURLLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tovu {

namespace {

// Builds the about box once, in the constructor: a raised panel with the title row, the version,
// an optional link and the system lines, and the OK button below it. The texts come ready from the
// line builders of SystemInfo, so nothing is read or refreshed here. The widgets are owned by
// their Qt parents, and the member pointers only refer to them. TFixedDialog supplies the closing,
// the fixed size and the centring.
constexpr int kShadow = 2;
// A grey that reads as a shadow on any window colour.
const QColor kShadowColor(160, 160, 160);

// A label whose text has a grey shadow 2 pixels to the right and below.
class TShadowLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // Room for the shadow is asked for here and taken off again in paintEvent; both must use
    // kShadow, or the text or its shadow would be cut.
    [[nodiscard]] QSize sizeHint() const override { return QLabel::sizeHint() + QSize(kShadow, kShadow); }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        // The text gets the area less the shadow's offset, and the shadow the same area moved by
        // it: in a 100 by 40 label both are 98 by 38, the shadow starting at (2, 2) and ending at
        // the label's edge. The shadow is drawn first so that the text lies over it.
        const QRect area = contentsRect().adjusted(0, 0, -kShadow, -kShadow);
        painter.setPen(kShadowColor);
        painter.drawText(area.translated(kShadow, kShadow), int(alignment()), text());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, int(alignment()), text());
    }
};

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // QLabel otherwise guesses the format, and a system or engine name that looks like markup
    // would be rendered instead of shown as it is.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(std::string_view version, const TSystemInfo& system, std::string_view homePage,
                     std::string_view engine, QWidget* parent)
    : TFixedDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(panel);

    ProgramIcon = Label(panel, "ProgramIcon", {});
    // The qualified name is needed because the member ProgramIcon hides the function. The pixel
    // ratio keeps the icon sharp on scaled screens while it still takes up 32 by 32.
    ProgramIcon->setPixmap(tovu::ProgramIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    ProgramIcon->setFixedSize(32, 32);
    ProductName = new TShadowLabel(QStringLiteral("TOVU"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    // A free heavy face stands in where "Arial Black" is not installed.
    QFont heavy;
    heavy.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
    heavy.setPixelSize(37);
    heavy.setBold(true);
    ProductName->setFont(heavy);
    // TShadowLabel takes its text colour from WindowText, so the palette is what turns the name
    // navy; the shadow keeps its own grey.
    QPalette navy = ProductName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ProductName->setPalette(navy);
    auto* title = new QHBoxLayout;
    title->addWidget(ProgramIcon, 0, Qt::AlignVCenter);
    title->addSpacing(title->spacing() * 2);
    title->addWidget(ProductName, 0, Qt::AlignVCenter);
    title->addStretch();
    panelLayout->addLayout(title);

    Product = Label(panel, "Product", ToQString(kProgramCaption));
    Version = Label(panel, "Version", ToQString(VersionLine(version)));
    panelLayout->addWidget(Product);
    panelLayout->addWidget(Version);
    panelLayout->addSpacing(panelLayout->spacing());
    panelLayout->addWidget(Separator(panel));
    // Without an address HomePage stays null, and users of the member must check for that, as the
    // tab order below does. Blank space then keeps the two separators apart.
    if (!homePage.empty()) {
        HomePage = new TztURLLabel(ToQString(homePage), panel);
        HomePage->setObjectName(QStringLiteral("HomePage"));
        panelLayout->addWidget(HomePage, 0, Qt::AlignLeft);
    } else {
        panelLayout->addSpacing(panelLayout->spacing() * 2);
    }
    panelLayout->addWidget(Separator(panel));
    panelLayout->addSpacing(panelLayout->spacing());
    OSLabel = Label(panel, "OSLabel", ToQString(SystemLine(system)));
    EngineLabel = Label(panel, "EngineLabel", ToQString(EngineLine(engine)));
    MemLabel = Label(panel, "MemLabel", ToQString(MemoryLine(system)));
    panelLayout->addWidget(OSLabel);
    panelLayout->addWidget(EngineLabel);
    panelLayout->addWidget(MemLabel);

    OKButton = new QPushButton(QStringLiteral("ОК"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout;
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    SetFixedLayout(layout);
    // Tab goes from the button to the link.
    if (HomePage != nullptr) setTabOrder(OKButton, HomePage);
}

void TAboutBox::showEvent(QShowEvent* event) {
    TFixedDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored;
    // the focus then stays where the user left it.
    if (!event->spontaneous()) OKButton->setFocus();
}

}  // namespace tovu
