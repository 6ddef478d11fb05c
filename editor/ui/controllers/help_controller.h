#pragma once
// The help and exercises pages of the help pane pcPANN: each a web page of
// the public site (wbAide, wbExos) with its "Accueil", "Précédent" and
// "Suivant" buttons, shown and hidden by "Rubriques de l'aide" and
// "Exercices". The help follows the program's language. The available
// version read from the server is shown on the about page.

#include "editor/ui/controllers/controller.h"

#include "common/net/server_settings.h"

#include <QUrl>

class QLabel;
class QPushButton;

namespace common {
class PageDisplay;
}

namespace editor {

class HelpController : public Controller {
    Q_OBJECT
public:
    explicit HelpController(EditorContext& context);

    // The browser of a page; made the first time its page is shown.
    common::PageDisplay* browser(HelpPage page) const;
    // The home page of the help (in the program's language) or of the exercises.
    QUrl homeUrl(HelpPage page) const;
    bool shown(HelpPage page) const;

private:
    struct Page {
        HelpPage page;
        const char* browserName;
        QWidget* holder = nullptr;
        common::PageDisplay* browser = nullptr;
        QPushButton* home = nullptr;
        QPushButton* back = nullptr;
        QPushButton* forward = nullptr;
    };
    void build(Page& page, const char* home, const char* back, const char* forward);
    Page& pageOf(HelpPage page);
    const Page& pageOf(HelpPage page) const;
    // "Rubriques de l'aide" and "Exercices": show the page with its home
    // page loaded, or hide the pane when the page is already shown.
    void toggle(HelpPage page);
    void loadHome(Page& page);
    void followHistory(const Page& page);
    void showAvailableVersion();

    common::ServerSettings server_;
    Page help_{HelpPage::tshAIDE, "wbAide"};
    Page exercises_{HelpPage::tshEXOS, "wbExos"};
    QLabel* version_ = nullptr; // lbvvers
};

} // namespace editor
