#pragma once
// The main window of TRAMEL (TFP): a thin shell holding the layout, the menus
// and toolbars built from the command table, the drawing windows' area and
// the start-up. The commands live in the feature controllers, which reach
// the window through the EditorContext.

#include "editor/core/commands/zoom_rules.h"
#include "editor/ui/editor_context.h"
#include "editor/ui/start_options.h"

#include <QMainWindow>

#include <atomic>
#include <memory>

template <typename T> class QFutureWatcher;

namespace editor {

class TFP : public QMainWindow {
    Q_OBJECT
public:
    explicit TFP(StartOptions options, QWidget* parent = nullptr);
    ~TFP() override;

    EditorContext& context() const { return *context_; }
    QAction* action(ActionId id) const { return context_->action(id); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (tfp_layout.cpp): toolbars, side panel, help pane, status bar, drawing area.
    void buildLayout(ShellParts& parts);
    QWidget* buildSidePanel(ShellParts& parts);
    void buildStatusBar(ShellParts& parts);
    // Actions, toolbars and menus from the command table (tfp_actions.cpp).
    void buildActions(ShellParts& parts);
    void buildMenus(ShellParts& parts);
    void keepTwinsInStep(const ShellParts& parts);
    // The caption of every toggle follows its state.
    void showToggleCaptions();
    // A menu is shown when at least one of its entries is.
    void showMenusWithEntries();
    // The zoom field and its buttons.
    void connectZoom();
    void stepZoom(ZoomButton button, bool up);
    // The feature controllers, each given the context.
    void createControllers();

    // Start-up (tfp_start_up.cpp), in its order.
    void startUp();
    void fetchServerTexts();
    void serverTextsArrived();
    void loadLanguage();
    // The translation pass: actions, menus, controls; then the texts that
    // follow a state.
    void applyLanguage();

    // Keys reaching the window go to the active drawing window.
    bool forwardKey(QObject* watched, QKeyEvent* event);

    EditorContext* context_ = nullptr;
    QFutureWatcher<ServerTexts>* serverWatcher_ = nullptr;
    // Raised when the window closes: a download still waiting gives up.
    std::shared_ptr<std::atomic<bool>> startUpCancel_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace editor
