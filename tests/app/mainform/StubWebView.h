// A web view that shows nothing and records what the window asks of it.
#pragma once

#include "WebView.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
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
    // How long a page takes to load, to the end of which the view reports it.
    int LoadMs = 0;
    int Backs = 0;
    int Forwards = 0;
    int Reloads = 0;
    // Whether the last reload took everything anew.
    bool ReloadedAll = false;
    // The files the page shown takes, as a test says.
    std::vector<QString> UsedFiles;

    QWidget* Widget() override { return this; }
    void Navigate(const QUrl& url, const QString& encoding, const QUrl& address) override {
        Navigations.push_back({url, encoding, address});
        Loading();
    }
    void Reload(bool everything) override {
        ++Reloads;
        ReloadedAll = everything;
        Loading();
    }
    void GoBack() override { ++Backs; }
    void GoForward() override { ++Forwards; }
    bool HasDocument() const override { return !Navigations.empty(); }
    QString Title() const override { return {}; }
    void PageText(std::function<void(const QString& text)> done) override { done({}); }
    QUrl ShownFile() const override {
        if (Navigations.empty()) return {};
        const TNavigation& last = Navigations.back();
        return last.Address.isEmpty() ? last.Url : last.Address;
    }
    bool Uses(const QString& file) const override {
        return std::find(UsedFiles.begin(), UsedFiles.end(), file) != UsedFiles.end();
    }

protected:
    // A page keeps Tab for its own links and fields.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // As the engine does: no link under the mouse as each page loads, and the end of the load
    // reported later.
    void Loading() {
        if (OnStatusTextChange) OnStatusTextChange({});
        QTimer::singleShot(LoadMs, this, [this] {
            if (OnLoadFinished) OnLoadFinished(true);
        });
    }
};

}  // namespace tovu::testing
