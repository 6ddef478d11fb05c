#pragma once
// A place on a page that receives a widget built elsewhere (the lists, the
// assistant, the results, the drawing search and their panels), so that the
// window can be built before the pages that need the loaded database.

#include <QWidget>

namespace search::ui {

class PageSlot : public QWidget {
    Q_OBJECT
public:
    explicit PageSlot(QWidget* parent = nullptr);

    // Shows `content` here (taking it over); the previous content is deleted.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Gives the content back to the caller (no longer shown here).
    QWidget* takeContent();

private:
    QWidget* content_ = nullptr;
};

} // namespace search::ui
