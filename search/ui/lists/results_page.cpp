/*
 * Page "M4": the criteria summary, the file options, the list of result files of folder_ and a
 * memo showing one file. Creating a file runs off the window thread with the create button
 * disabled and a wait cursor set; the answer puts both back, reloads the list and reports through
 * interaction. Deleting and printing ask first through interaction, and a showing or printing
 * failure is reported through it. Each use of interaction is skipped when its function is empty.
 */
#include "search/ui/lists/results_page.h"

#include "search/engine/result_files.h"
#include "search/ui/lists/lists_text.h"
#include "search/ui/lists/off_thread.h"
#include "search/ui/lists/result_file_printing.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace search::ui {
namespace {

// Language table entries for the delete and print questions.
constexpr int kEntryDeleteQuestion = 238;
constexpr int kEntryPrintQuestion = 239;

// Carries a write's answer back to the window thread: no path on failure, with its error text;
// `detailed` tells whether the detailed file was written, for which no "created" message is shown.
struct WriteOutcome {
    std::optional<std::filesystem::path> path;
    std::string error;
    bool detailed = false;
};

// A control the main window translates: "wc" names take their entry as caption.
template <typename Control> Control* translated(Control* control, const char* name, int tag) {
    control->setObjectName(QString::fromLatin1(name));
    // The "tag" property carries the language entry by which the main window translates this
    // control.
    control->setProperty("tag", tag);
    return control;
}

// Reads the keys as they are held now, not as they were in the last event.
bool ctrlAndShiftHeld() {
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return held.testFlag(Qt::ControlModifier) && held.testFlag(Qt::ShiftModifier);
}

} // namespace

ResultsPage::ResultsPage(const ArmorialDb& db, std::filesystem::path resultsFolder, QWidget* parent,
                         std::shared_ptr<const ArmorialDb> owner)
    : QWidget(parent), detailedKeysHeld(ctrlAndShiftHeld), db_(db), dbOwner_(std::move(owner)),
      folder_(std::move(resultsFolder)), results_(std::make_shared<const FamilySet>()),
      strings_(FrenchSearchStrings()) {
    setObjectName(QStringLiteral("M4"));
    buildControls();
    refreshFiles();
}

ResultsPage::~ResultsPage() {
    // create_ is disabled only while a write is running; one restore balances the one override
    // cursor set in createFile.
    if (!create_->isEnabled()) {
        QGuiApplication::restoreOverrideCursor(); // a file was being written: its answer will not come
    }
}

void ResultsPage::buildControls() {
    auto* summaryLabel =
        translated(new QLabel(QStringLiteral("Critères de la recherche :"), this), "wcCriteres", 99);
    summary_ = new QPlainTextEdit(this);
    summary_->setObjectName(QStringLiteral("mmResume"));
    withoutDuplicates_ = translated(new QCheckBox(QStringLiteral("sans doublon"), this), "wcSansDoublon", 95);
    onOneLine_ = translated(new QCheckBox(QStringLiteral("sur 1 ligne"), this), "wcSurUneLigne", 96);
    create_ = translated(new QPushButton(QStringLiteral("Créer Fichier"), this), "wcCreerFichier", 92);
    auto* filesLabel = translated(
        new QLabel(QStringLiteral("Fichiers résultats (dossier Recherches) :"), this), "wcFichiers", 97);
    files_ = translated(new QListWidget(this), "whFichiers", 98);
    files_->setToolTip(QStringLiteral("Double-clic pour afficher le fichier"));
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    delete_ = translated(new QPushButton(QStringLiteral("Supprimer"), this), "wcSupprimer", 93);
    print_ = translated(new QPushButton(QStringLiteral("Impression"), this), "wcImpression", 94);
    fileMemo_ = new QPlainTextEdit(this);
    fileMemo_->setObjectName(QStringLiteral("mmFichier"));
    fileMemo_->setReadOnly(true);

    auto* options = new QHBoxLayout;
    options->addWidget(create_);
    options->addWidget(withoutDuplicates_);
    options->addWidget(onOneLine_);
    options->addStretch();
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(delete_);
    fileButtons->addWidget(print_);
    fileButtons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(summaryLabel);
    column->addWidget(summary_, 1);
    column->addLayout(options);
    column->addWidget(filesLabel);
    column->addWidget(files_, 1);
    column->addLayout(fileButtons);
    column->addWidget(fileMemo_, 2);

    connect(create_, &QPushButton::clicked, this, &ResultsPage::createFile);
    connect(delete_, &QPushButton::clicked, this, &ResultsPage::deleteSelectedFiles);
    connect(print_, &QPushButton::clicked, this, &ResultsPage::printSelectedFiles);
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { showFile(item->text()); });
}

void ResultsPage::setResults(FamilySet results, const QString& summary) {
    results_ = std::make_shared<const FamilySet>(std::move(results));
    setSummary(summary);
}

void ResultsPage::setSummary(const QString& summary) {
    summary_->setPlainText(summary);
}

QString ResultsPage::summary() const {
    return summary_->toPlainText();
}

void ResultsPage::setResultsFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    refreshFiles();
}

void ResultsPage::refreshFiles() {
    files_->clear();
    for (const std::string& name : ListResultFiles(folder_)) {
        files_->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    }
}

QStringList ResultsPage::selectedFiles() const {
    QStringList names;
    for (int i = 0; i < files_->count(); ++i) {
        if (files_->item(i)->isSelected()) {
            names << files_->item(i)->text();
        }
    }
    return names;
}

void ResultsPage::createFile() {
    const std::string summary = ToCp1252(summary_->toPlainText());
    // Nothing to write from an empty summary, and a second write waits for the first to finish.
    if (summary.empty() || !create_->isEnabled()) {
        return;
    }
    const ResultFileOptions options{withoutDuplicates_->isChecked(), onOneLine_->isChecked(),
                                    detailedKeysHeld && detailedKeysHeld()};
    create_->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The detailed file fetches the blazon texts of every result from the server.
    RunOffWindowThread<WriteOutcome>(
        this,
        [db = &db_, owner = dbOwner_, folder = folder_, summary, results = results_, options] {
            WriteOutcome outcome;
            outcome.path = WriteResultFile(folder, summary, *db, *results, options, &outcome.error);
            // Computed from the same summary and options as the write, on the pool.
            outcome.detailed = WritesDetailedFile(summary, options);
            return outcome;
        },
        [this](const WriteOutcome& outcome) {
            // The cursor and button come back first and the list is reloaded before any message,
            // so the box appears over a current list.
            QGuiApplication::restoreOverrideCursor();
            create_->setEnabled(true);
            refreshFiles();
            if (!outcome.path) {
                if (interaction.inform) {
                    interaction.inform(this, QStringLiteral("Création du fichier impossible : ") +
                                                 QString::fromStdString(outcome.error));
                }
                emit fileFailed();
                return;
            }
            if (!outcome.detailed && interaction.inform) {
                interaction.inform(this, MessageQText(ResultFileCreatedMessage(*outcome.path), strings_));
            }
            emit fileCreated(QString::fromStdString(outcome.path->string()));
        });
}

void ResultsPage::showFile(const QString& name) {
    // Read on the window thread, at once.
    const auto text = ReadResultFile(folder_, QFile::encodeName(name).toStdString());
    if (text.bytes) {
        fileMemo_->setPlainText(FileText(*text.bytes));
        return;
    }
    if (interaction.inform) {
        interaction.inform(
            this, text.tooLarge
                      ? QStringLiteral("Le fichier %1 est trop volumineux pour être affiché.").arg(name)
                      : QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(name));
    }
}

void ResultsPage::deleteSelectedFiles() {
    const QStringList names = selectedFiles();
    // Stops when nothing is selected, when there is no ask function, or on No.
    if (names.isEmpty() || !interaction.ask ||
        !interaction.ask(this, EntryText(strings_, kEntryDeleteQuestion))) {
        return;
    }
    std::vector<std::string> files;
    for (const QString& name : names) {
        files.push_back(QFile::encodeName(name).toStdString());
    }
    DeleteResultFiles(folder_, files);
    // The memo is cleared because it may show a deleted file.
    fileMemo_->clear();
    refreshFiles();
}

void ResultsPage::printSelectedFiles() {
    const QStringList names = selectedFiles();
    if (names.isEmpty() || !interaction.ask ||
        !interaction.ask(this, EntryText(strings_, kEntryPrintQuestion))) {
        return;
    }
    QPrinter printer;
    // A default printer, set by the dialog; no dialog function or a cancel ends here.
    if (!interaction.choosePrinter || !interaction.choosePrinter(this, printer)) {
        return;
    }
    const QStringList failed = PrintResultFiles(printer, folder_, names);
    // All failed names are reported in one message, joined by commas.
    if (!failed.isEmpty() && interaction.inform) {
        interaction.inform(this,
                           QStringLiteral("Impression impossible : ") + failed.join(QStringLiteral(", ")));
    }
}

} // namespace search::ui
