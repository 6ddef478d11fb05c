#pragma once
// KORVANDEL's window: on the left the tabs "BASE / NOMS", "ARMORIAUX",
// "DICTIONNAIRE" and "A PROPOS", on the right the register browser. The
// start-up shows the loading window while the index loads off the window
// thread, then opens the pages and shows the window.

#include "common/net/server_settings.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

class QLabel;
class QTabWidget;

namespace common {
class PageDisplay;
}

namespace registers {

class LoadingWindow;
using common::PageDisplay;
class RegisterBrowser;

inline constexpr const char* kKorvandelProgram = "korvandel";
// The public page of the armorials and the names base on the data server.
inline constexpr const char* kDictionaryPath = "aides/dico/gloss_a.html";
inline constexpr const char* kArmorialsPath = "aides/armoriaux/index.html";
inline constexpr const char* kNamesBasePath = "integral/lasu/ams/am_a_aa.html";
inline constexpr const char* kVersionListPath = "logiciels/versions.txt";

enum class LeftTab { NamesBase, Armorials, Dictionary, About };

class KorvandelWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit KorvandelWindow(std::filesystem::path base, QWidget* parent = nullptr);
    ~KorvandelWindow() override;

    // Runs the start-up; the window shows itself once the index is loaded
    // (`startedUp`). The French message when the data folder cannot be made.
    std::optional<QString> startUp();
    bool started() const { return started_; }

    RegisterBrowser* browser() const { return browser_; }
    QTabWidget* leftTabs() const { return tabs_; }
    PageDisplay* leftPage(LeftTab tab) const;
    LoadingWindow* loadingWindow() const { return loading_; }
    QString availableVersion() const { return availableVersion_; }
    QLabel* aboutLabel(int row) const { return about_[static_cast<std::size_t>(row)]; }

signals:
    void startedUp();

private:
    QWidget* buildAboutTab();
    void refreshAbout();
    void fetchAvailableVersion();
    void finishStartUp();

    std::filesystem::path base_;
    common::ServerSettings settings_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    RegisterBrowser* browser_;
    QTabWidget* tabs_;
    PageDisplay* namesBase_;
    PageDisplay* armorials_;
    PageDisplay* dictionary_;
    std::array<QLabel*, 5> about_{};
    LoadingWindow* loading_ = nullptr;
    QFutureWatcher<QString>* versionWatcher_ = nullptr;
    QString availableVersion_;
    bool started_ = false;
};

} // namespace registers
