#pragma once
// An embedded web page of the data server or the public site. The data
// server's credentials are answered to that server only. Where the embedded
// browser cannot start (a root account with the browser's sandbox on), a
// notice takes its place and the address asked for is still kept.

#include "common/net/server_settings.h"

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace common {

class PageDisplay : public QWidget {
    Q_OBJECT
public:
    PageDisplay(common::ServerSettings settings, QWidget* parent = nullptr);

    void load(const QUrl& url);
    // The address last asked for.
    QUrl requestedUrl() const { return requested_; }
    // Null when the browser cannot start.
    QWebEngineView* view() const { return view_; }
    // The browser's history; nothing happens when it has none.
    void back();
    void forward();
    bool canGoBack() const;
    bool canGoForward() const;

signals:
    // A page has been shown (or has failed): the end of a navigation.
    void navigated(bool ok);
    // Going back or forward became possible or impossible.
    void historyChanged();

private:
    common::ServerSettings settings_;
    QWebEngineView* view_ = nullptr;
    QUrl requested_;
};

} // namespace common
