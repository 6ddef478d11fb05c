/*
 * Builds a page widget with a row of navigation buttons above a PageDisplay. Back and forward are
 * wired straight to the display's history slots, home reloads the stored address through load, and
 * shortcut buttons join the same row. Each navigation or URL change runs updateButtons, which
 * reads the view's history to enable back and forward, and the navigated signal is re-emitted only
 * after that refresh.
 */
#include "search/ui/shell/web_page.h"

#include "common/web/page_display.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace search::ui {
namespace {

// Creates a button owned by parent that carries the given object name and an integer dynamic
// property named "tag".
QPushButton* NamedButton(const QString& objectName, int tag, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setProperty("tag", tag);
    return button;
}

} // namespace

WebPage::WebPage(const common::ServerSettings& settings, QUrl home, QWidget* parent)
    : QWidget(parent), home_(std::move(home)) {
    auto* column = new QVBoxLayout(this);
    buttons_ = new QHBoxLayout;
    back_ = NamedButton("wcPrecedent", 21, "Précédent", this);
    homeButton_ = NamedButton("wcAccueil", 22, "Accueil", this);
    forward_ = NamedButton("wcSuivant", 23, "Suivant", this);
    buttons_->addWidget(back_);
    buttons_->addWidget(homeButton_);
    buttons_->addWidget(forward_);
    // The stretch is the last item of the row; addShortcut relies on that to place new buttons
    // before it, keeping the row left-aligned.
    buttons_->addStretch(1);
    column->addLayout(buttons_);
    display_ = new common::PageDisplay(settings, this);
    column->addWidget(display_, 1);

    connect(back_, &QPushButton::clicked, display_, &common::PageDisplay::back);
    connect(forward_, &QPushButton::clicked, display_, &common::PageDisplay::forward);
    connect(homeButton_, &QPushButton::clicked, this, &WebPage::goHome);
    connect(display_, &common::PageDisplay::navigated, this, [this](bool ok) {
        updateButtons();
        emit navigated(ok);
    });
    // The display may have no view; then only navigated triggers refreshes, and updateButtons
    // keeps both history buttons disabled.
    if (QWebEngineView* view = display_->view()) {
        connect(view, &QWebEngineView::urlChanged, this, &WebPage::updateButtons);
    }
    updateButtons();
}

QPushButton* WebPage::addShortcut(const QString& objectName, int tag, const QString& caption,
                                  const QUrl& url) {
    auto* button = NamedButton(objectName, tag, caption, this);
    // Inserting at count() - 1 puts each shortcut just before the trailing stretch, after earlier
    // shortcuts.
    buttons_->insertWidget(buttons_->count() - 1, button);
    // The address is captured by value, so the button keeps working after the caller's QUrl is
    // gone.
    connect(button, &QPushButton::clicked, this, [this, url] { load(url); });
    return button;
}

void WebPage::goHome() {
    load(home_);
}

void WebPage::load(const QUrl& url) {
    display_->load(url);
}

void WebPage::updateButtons() {
    QWebEngineView* view = display_->view();
    back_->setEnabled(view != nullptr && view->history()->canGoBack());
    forward_->setEnabled(view != nullptr && view->history()->canGoForward());
}

} // namespace search::ui
