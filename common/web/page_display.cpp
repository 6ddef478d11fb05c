/*
 * Builds a widget that holds either an embedded web view or, when EmbeddedBrowserCanStart() fails,
 * only a wrapped notice, with view_ left null. Every public method checks view_ first, so load()
 * still records the address and the history calls do nothing without a browser. Authentication
 * requests from the page are answered from settings_ through CredentialsForUrl. The view's load
 * end and its back and forward action changes are forwarded as the navigated and historyChanged
 * signals.
 */
#include "common/web/page_display.h"

#include "common/system/browser_sandbox.h"

#include <QAction>
#include <QAuthenticator>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace common {

PageDisplay::PageDisplay(common::ServerSettings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!EmbeddedBrowserCanStart()) {
        auto* notice = new QLabel("La page ne peut pas s'afficher : le navigateur intégré ne fonctionne pas "
                                  "sous le compte root.",
                                  this);
        notice->setWordWrap(true);
        layout->addWidget(notice);
        // Returning here leaves view_ null, and every other method checks for that.
        return;
    }
    view_ = new QWebEngineView(this);
    layout->addWidget(view_);
    connect(view_->page(), &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl& url, QAuthenticator* authenticator) {
                // When no credentials match the URL, the authenticator is left without a user or
                // password.
                if (const auto credentials = CredentialsForUrl(settings_, url.toString().toStdString())) {
                    authenticator->setUser(QString::fromStdString(credentials->user));
                    authenticator->setPassword(QString::fromStdString(credentials->password));
                }
            });
    connect(view_, &QWebEngineView::loadFinished, this, &PageDisplay::navigated);
    // The page's own back and forward commands follow its history.
    for (const auto command : {QWebEnginePage::Back, QWebEnginePage::Forward}) {
        connect(view_->pageAction(command), &QAction::changed, this, &PageDisplay::historyChanged);
    }
}

void PageDisplay::load(const QUrl& url) {
    // The address is stored before the null check, so requestedUrl() reports it even when no view
    // exists.
    requested_ = url;
    if (view_ != nullptr) {
        view_->load(url);
    }
}

void PageDisplay::back() {
    if (view_ != nullptr) {
        view_->back();
    }
}

void PageDisplay::forward() {
    if (view_ != nullptr) {
        view_->forward();
    }
}

bool PageDisplay::canGoBack() const {
    return view_ != nullptr && view_->pageAction(QWebEnginePage::Back)->isEnabled();
}

bool PageDisplay::canGoForward() const {
    return view_ != nullptr && view_->pageAction(QWebEnginePage::Forward)->isEnabled();
}

} // namespace common
