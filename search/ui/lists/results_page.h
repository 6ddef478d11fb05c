#pragma once
// Page "M4": the summary of the last search, "Créer Fichier" with its options
// "sans doublon" and "sur 1 ligne" (and the detailed file with Ctrl and Shift
// held), the result files of the results folder, the memo showing one of
// them, "Supprimer" and "Impression".

#include "search/engine/family_sets.h"
#include "search/ui/lists/lists_interaction.h"

#include "common/lang/lang_table.h"

#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace search {
class ArmorialDb;
}

namespace search::ui {

class ResultsPage : public QWidget {
    Q_OBJECT
public:
    // `owner`, when given, holds the database: a result file still being
    // written off the window thread keeps it alive after the page has gone.
    ResultsPage(const ArmorialDb& db, std::filesystem::path resultsFolder, QWidget* parent = nullptr,
                std::shared_ptr<const ArmorialDb> owner = {});
    ~ResultsPage() override;

    // After a search: the result set and its summary.
    void setResults(FamilySet results, const QString& summary);
    void setSummary(const QString& summary);
    QString summary() const;

    // "Résultats": the list points at the results folder and is refreshed.
    void setResultsFolder(std::filesystem::path folder);
    const std::filesystem::path& resultsFolder() const { return folder_; }
    void refreshFiles();

    // "Créer Fichier": the file is written off the window thread;
    // `fileCreated` follows (or `fileFailed`).
    void createFile();
    // Double click: the file into the memo.
    void showFile(const QString& name);
    // "Supprimer" and "Impression" on the selected files, after their question.
    void deleteSelectedFiles();
    void printSelectedFiles();

    // Whether Ctrl and Shift are both held, as the main window records them;
    // by default the keyboard's state.
    std::function<bool()> detailedKeysHeld;
    ListsInteraction interaction = ListsInteraction::Platform();
    void setLangStrings(const common::LangStrings& strings) { strings_ = strings; }

    // The controls, for the main window and the tests.
    QPlainTextEdit* summaryMemo() const { return summary_; }
    QCheckBox* withoutDuplicatesBox() const { return withoutDuplicates_; }
    QCheckBox* onOneLineBox() const { return onOneLine_; }
    QListWidget* fileList() const { return files_; }
    QPlainTextEdit* fileMemo() const { return fileMemo_; }
    QStringList selectedFiles() const;

signals:
    void fileCreated(const QString& path);
    void fileFailed();

private:
    void buildControls();

    const ArmorialDb& db_;
    std::shared_ptr<const ArmorialDb> dbOwner_;
    std::filesystem::path folder_;
    std::shared_ptr<const FamilySet> results_;
    common::LangStrings strings_;

    QPlainTextEdit* summary_ = nullptr;
    QCheckBox* withoutDuplicates_ = nullptr;
    QCheckBox* onOneLine_ = nullptr;
    QPushButton* create_ = nullptr;
    QListWidget* files_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* print_ = nullptr;
    QPlainTextEdit* fileMemo_ = nullptr;
};

} // namespace search::ui
