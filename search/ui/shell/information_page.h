#pragma once
// The information page "M6": the program's version, the memory figures, the
// version offered on the maker's site, and the list of the eight languages.

#include "common/lang/lang_table.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace search::ui {

class InformationPage : public QWidget {
    Q_OBJECT
public:
    explicit InformationPage(QWidget* parent = nullptr);

    // Refreshes the figures; the version line takes entry 74 of `strings`.
    void fill(const common::LangStrings& strings, const QString& availableVersion);
    void setAvailableVersion(const QString& version);

    QLabel* versionLabel() const { return version_; }
    QLabel* physicalMemory() const { return physical_; }
    QLabel* virtualMemory() const { return virtual_; }
    QLabel* memoryLoad() const { return load_; }
    QLabel* availableVersion() const { return available_; }
    QListWidget* languages() const { return languages_; }

signals:
    // A language was clicked in the list (0 French … 7 Brazilian Portuguese).
    void languageChosen(int language);

private:
    QLabel* version_;
    QLabel* physical_;
    QLabel* virtual_;
    QLabel* load_;
    QLabel* available_;
    QListWidget* languages_;
};

} // namespace search::ui
