/*
 * Builds the help and exercises pages inside the help pane and drives them. build() adds each
 * page's three buttons, toggle() shows or hides the pane for a page, and loadHome() creates the
 * page's browser on first use and loads its home page. Each page's Page record holds its holder
 * widget, its buttons and its browser. The connected lambdas capture only the HelpPage value and
 * find the record through pageOf(). The browser's history signal keeps back and forward enabled as
 * the browser allows. The constructor also adds the available-version row to the about page and
 * fills it when the server texts arrive.
 */
#include "editor/ui/controllers/help_controller.h"

#include "common/web/page_display.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>

namespace editor {
namespace {

// Captions of the browsers' buttons.
constexpr int kHomeEntry = 111;             // "Accueil"
constexpr int kBackEntry = 112;             // "Précédent"
constexpr int kForwardEntry = 113;          // "Suivant"
constexpr int kAvailableVersionEntry = 373; // "Version disponible : "

// The caption's entry number goes into the "tag" property; the button is created without text.
QPushButton* button(QWidget* parent, const char* name, int tag) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("tag", tag);
    return b;
}

} // namespace

HelpController::HelpController(EditorContext& context)
    : Controller(context), server_(common::LoadServerSettings(context.folders().base)) {
    build(help_, "tsxc_btAacc", "tsxc_btAprec", "tsxc_btAsuiv");
    build(exercises_, "tsxc_btEacc", "tsxc_btEprec", "tsxc_btEsuiv");
    // Both actions share one pane; each toggles its own page in it.
    handle(ActionId::unAD01_ru, [this] { toggle(HelpPage::tshAIDE); });
    handle(ActionId::unAD05_ex, [this] { toggle(HelpPage::tshEXOS); });

    // The available version, under the about page's figures.
    QWidget* about = context.sidePage(SidePage::opCLEF);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(about);
    caption->setObjectName(QStringLiteral("tsxc_lbvdisp"));
    caption->setProperty("tag", kAvailableVersionEntry);
    version_ = new QLabel(about);
    version_->setObjectName(QStringLiteral("lbvvers"));
    row->addWidget(caption);
    row->addWidget(version_, 1);
    // The about page must have a box layout. The version row is appended after what that layout
    // already holds.
    static_cast<QBoxLayout*>(about->layout())->addLayout(row);
    connect(&context, &EditorContext::serverTextsArrived, this, &HelpController::showAvailableVersion);

    // A new language brings the help home page of that language.
    connect(&context, &EditorContext::languageApplied, this, [this] {
        // Only a browser that already exists is reloaded. A help page never shown stays without
        // one until toggle makes it.
        if (help_.browser != nullptr) {
            loadHome(help_);
        }
    });
}

void HelpController::build(Page& page, const char* home, const char* back, const char* forward) {
    // holder is this page's widget in the pane. The buttons row goes into its layout first, so the
    // browser that loadHome adds later comes after the buttons.
    page.holder = context().helpPage(page.page);
    auto* buttons = new QHBoxLayout;
    page.home = button(page.holder, home, kHomeEntry);
    page.back = button(page.holder, back, kBackEntry);
    page.forward = button(page.holder, forward, kForwardEntry);
    for (QPushButton* b : {page.home, page.back, page.forward}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    static_cast<QBoxLayout*>(page.holder->layout())->addLayout(buttons);
    // Back and forward start greyed because there is no history yet; followHistory enables them
    // once the browser has pages to go to.
    page.back->setEnabled(false);
    page.forward->setEnabled(false);
    const HelpPage which = page.page;
    connect(page.home, &QPushButton::clicked, this, [this, which] { loadHome(pageOf(which)); });
    connect(page.back, &QPushButton::clicked, this, [this, which] {
        if (common::PageDisplay* browser = pageOf(which).browser) {
            browser->back();
        }
    });
    connect(page.forward, &QPushButton::clicked, this, [this, which] {
        if (common::PageDisplay* browser = pageOf(which).browser) {
            browser->forward();
        }
    });
}

HelpController::Page& HelpController::pageOf(HelpPage page) {
    // Any page other than tshEXOS maps to the help record.
    return page == HelpPage::tshEXOS ? exercises_ : help_;
}

const HelpController::Page& HelpController::pageOf(HelpPage page) const {
    return page == HelpPage::tshEXOS ? exercises_ : help_;
}

common::PageDisplay* HelpController::browser(HelpPage page) const {
    return pageOf(page).browser;
}

QUrl HelpController::homeUrl(HelpPage page) const {
    const std::string_view path =
        page == HelpPage::tshEXOS ? kExercisesHomePath : HelpHomePath(context().language());
    return QUrl(QString::fromStdString(common::ServerUrl(server_.site, path)));
}

bool HelpController::shown(HelpPage page) const {
    const QStackedWidget* pane = context().parts().helpPane;
    // The page counts as shown only when the pane is visible and its current widget is this page's
    // holder; a hidden pane on this page does not count.
    return pane->isVisible() && pane->currentWidget() == context().helpPage(page);
}

void HelpController::toggle(HelpPage which) {
    QStackedWidget* pane = context().parts().helpPane;
    // A second press of the same command hides the pane. The other command instead switches the
    // pane to its own page.
    if (shown(which)) {
        pane->hide();
        return;
    }
    Page& page = pageOf(which);
    pane->setCurrentWidget(page.holder);
    pane->show();
    // Every showing loads the home page again, whatever page the browser was on before.
    loadHome(page);
}

void HelpController::loadHome(Page& page) {
    // The browser starts with its page: a program that never shows its
    // help never starts the browser's processes.
    if (page.browser == nullptr) {
        page.browser = new common::PageDisplay(server_, page.holder);
        page.browser->setObjectName(QString::fromLatin1(page.browserName));
        page.holder->layout()->addWidget(page.browser);
        const HelpPage which = page.page;
        connect(page.browser, &common::PageDisplay::historyChanged, this,
                [this, which] { followHistory(pageOf(which)); });
    }
    // A server that does not answer leaves the browser's own error page.
    page.browser->load(homeUrl(page.page));
}

void HelpController::followHistory(const Page& page) {
    // Called on each history change of the browser, so both buttons always match what the browser
    // can do.
    page.back->setEnabled(page.browser->canGoBack());
    page.forward->setEnabled(page.browser->canGoForward());
}

void HelpController::showAvailableVersion() {
    // The text is replaced each time the server texts arrive.
    version_->setText(QString::fromStdString(context().serverTexts().availableVersion));
}

} // namespace editor
