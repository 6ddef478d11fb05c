#pragma once
// A page of the window that embeds a web page of the data server, with
// "Précédent", "Accueil" and "Suivant" (the dictionary "M7" and the help
// "M8", which adds "Exemples de recherche"). "Précédent" and "Suivant"
// follow the browser's history.

#include "common/net/server_settings.h"

#include <QUrl>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace common {
class PageDisplay;
}

namespace search::ui {

class WebPage : public QWidget {
    Q_OBJECT
public:
    WebPage(const common::ServerSettings& settings, QUrl home, QWidget* parent = nullptr);

    // A further button after "Suivant" that shows the given address.
    QPushButton* addShortcut(const QString& objectName, int tag, const QString& caption, const QUrl& url);

    void goHome();
    void load(const QUrl& url);
    QUrl home() const { return home_; }

    common::PageDisplay* display() const { return display_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* homeButton() const { return homeButton_; }
    QPushButton* forwardButton() const { return forward_; }

signals:
    void navigated(bool ok);

private:
    void updateButtons();

    QUrl home_;
    common::PageDisplay* display_;
    QHBoxLayout* buttons_;
    QPushButton* back_;
    QPushButton* homeButton_;
    QPushButton* forward_;
};

} // namespace search::ui
