// Start-up of the main window, in its order, and the translation pass.
#include "editor/ui/tfp.h"

#include "common/lang/chosen_language_file.h"
#include "common/lang/lang_resources.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QFutureWatcher>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace editor {
namespace {

const QString kCaption = QStringLiteral("TRAMEL PRO HERALDIQUE");
// A banner taller than this is the server's mistake: the panel keeps its height.
constexpr int kBannerMaxHeight = 400;

} // namespace

void TFP::startUp() {
    // Folders under the base folder, each created when missing.
    if (const auto failure = CreateEditorFolders(context_->folders())) {
        QMessageBox::warning(this, QStringLiteral("TRAMEL"), QString::fromStdString(*failure));
    }
    // Pages are switched by code only: the layers page on the drawing
    // library, the layer-alignment page in front.
    const ShellParts& parts = context_->parts();
    context_->showLayerPage(LayerPage::opLIST2);
    parts.alignSemePages->setCurrentIndex(0);
    parts.helpPane->hide();
    // The server texts arrive while the window is already shown.
    if (context_->startOptions().contactServers) {
        fetchServerTexts();
    }
    loadLanguage();
    // Each feature's own start-up runs as its controller is made.
    createControllers();
    context_->refreshMemoryFigures();
    // Every handled action is visible from here on; the first translation pass.
    showMenusWithEntries();
    applyLanguage();
    setWindowTitle(kCaption);
}

void TFP::fetchServerTexts() {
    common::DownloadOptions download;
    download.cancel = startUpCancel_;
    const common::ServerAccess server(common::LoadServerSettings(context_->folders().base), download);
    // The watcher belongs to the window: texts arriving after it is gone reach nobody.
    serverWatcher_ = new QFutureWatcher<ServerTexts>(this);
    connect(serverWatcher_, &QFutureWatcher<ServerTexts>::finished, this, &TFP::serverTextsArrived);
    serverWatcher_->setFuture(QtConcurrent::run([server] { return FetchServerTexts(server); }));
}

void TFP::serverTextsArrived() {
    if (startUpCancel_->load()) {
        return;
    }
    ServerTexts texts = serverWatcher_->result();
    // The banner: its text on line 0, its height in pixels on line 1; with
    // fewer lines the panel keeps its own.
    if (texts.banner.size() >= 2) {
        bool ok = false;
        const int height = QString::fromStdString(texts.banner[1]).trimmed().toInt(&ok);
        context_->parts().banner->setText(common::LangQString(texts.banner[0]));
        if (ok && height >= 0 && height <= kBannerMaxHeight) {
            context_->parts().bannerPanel->setFixedHeight(height);
        }
    }
    context_->setServerTexts(std::move(texts));
}

void TFP::loadLanguage() {
    const common::ChosenLanguage chosen = common::ReadChosenLanguage(context_->folders().base);
    common::EditorLang lang;
    try {
        common::LangBuild(common::LoadLangTable(common::LangTableId::Editor), chosen.language, lang);
    } catch (const common::LangLookupError&) {
        // A table shorter than the guide: the strings are built all the same.
    }
    context_->setLanguage(chosen.language, std::move(lang));
    if (chosen.askUser) {
        context_->showSidePage(SidePage::opCLEF);
    }
}

void TFP::applyLanguage() {
    const common::LangStrings& strings = context_->lang().strings;
    QList<QAction*> actions(context_->parts().actions.begin(), context_->parts().actions.end());
    try {
        common::LangApply(strings, {actions}, menuBar(), this);
    } catch (const common::LangLookupError&) {
        // The remaining texts keep what they showed.
    }
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->property("hintFromTag").toBool()) {
            control->setToolTip(context_->text(common::LangTag(control)));
        }
    }
    if (const QString recent = context_->text(4); !recent.isEmpty()) {
        context_->parts().recentFiles->setTitle(recent);
    }
    showToggleCaptions();
    context_->refreshMemoryFigures();
    emit context_->languageApplied();
}

} // namespace editor
