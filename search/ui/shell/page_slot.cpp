/*
 * Holds at most one content widget in a margin-less vertical layout. setContent replaces the
 * content and schedules the old one for deletion. takeContent detaches the content and hands its
 * ownership back to the caller.
 */
#include "search/ui/shell/page_slot.h"

#include <QVBoxLayout>

namespace search::ui {

PageSlot::PageSlot(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageSlot::setContent(QWidget* content) {
    if (content == content_) {
        return;
    }
    if (content_ != nullptr) {
        // Deletion is deferred to the event loop, so the old widget stays valid for the rest of
        // the current event.
        content_->deleteLater();
        content_->hide();
    }
    content_ = content;
    if (content_ != nullptr) {
        layout()->addWidget(content_);
        setFocusProxy(content_);
        content_->show();
    }
}

QWidget* PageSlot::takeContent() {
    QWidget* content = content_;
    if (content != nullptr) {
        layout()->removeWidget(content);
        content->hide();
        // With no parent left, the slot no longer deletes the widget; the caller now owns it.
        content->setParent(nullptr);
        setFocusProxy(nullptr);
    }
    content_ = nullptr;
    return content;
}

} // namespace search::ui
