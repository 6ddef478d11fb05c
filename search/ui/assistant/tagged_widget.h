#pragma once
// Names the controls the window's translation pass finds: "wc…" take their
// language entry as caption, "wh…" as hint; the entry is the "tag" property.

#include <QString>
#include <QVariant>

namespace squaero {

template <typename W> W* Tagged(W* widget, const QString& name, int entry) {
    widget->setObjectName(name);
    widget->setProperty("tag", entry);
    return widget;
}

} // namespace squaero
