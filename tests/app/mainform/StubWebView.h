// A web view that shows nothing and records what the window asks of it.
#pragma once

#include "WebView.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <vector>

namespace tovu::testing {

class TStubWebView final : public QWidget, public TWebView {
public:
    explicit TStubWebView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("IE"));
        setFocusPolicy(Qt::StrongFocus);
    }

    // One per navigation: where, the encoding of a page that declares none, and the address it
    // is shown under when that is not its own.
    struct TNavigation {
        QUrl Url;
        QString Encoding;
        QUrl Address;
        friend bool operator==(const TNavigation&, const TNavigation&) = default;
    };
    std::vector<TNavigation> Navigations;
    int Backs = 0;
    int Forwards = 0;

    QWidget* Widget() override { return this; }
    void Navigate(const QUrl& url, const QString& encoding, const QUrl& address) override {
        Navigations.push_back({url, encoding, address});
        // The engine's status text as each page loads: no link under the mouse.
        if (OnStatusTextChange) OnStatusTextChange({});
    }
    void GoBack() override { ++Backs; }
    void GoForward() override { ++Forwards; }
    bool HasDocument() const override { return !Navigations.empty(); }
    QString Title() const override { return {}; }
    void PageText(std::function<void(const QString& text)> done) override { done({}); }

protected:
    // A page keeps Tab for its own links and fields.
    bool focusNextPrevChild(bool) override { return false; }
};

}  // namespace tovu::testing
