#pragma once
// The file panel (on_Pgest) of the open and save commands: drive list,
// folder tree, filter, file list, name field and button; in save mode also
// the save panel: format, JPEG quality and output size.

#include "raster/core/save_rules.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTreeView;

namespace raster {

class OutputSizeFields;

class FilePanel : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    explicit FilePanel(QWidget* parent = nullptr);

    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    // The full paths of the listed files, in list order.
    QStringList files() const;
    // Chooses the file at `index` of the list (the name field and button follow).
    void chooseFile(int index);
    QString chosenName() const;

    QLineEdit* nameField() const { return edNF_; }
    QPushButton* actionButton() const { return btCop_; }
    QComboBox* filter() const { return fcbGC_; }
    QLabel* fileCount() const { return labNbfic_; }
    QListWidget* fileList() const { return fileList_; }

    // Save panel.
    SaveFormat format() const;
    void setFormat(SaveFormat format);
    int jpegQuality() const;
    QSlider* qualitySlider() const { return tkbJPG_; }
    OutputSizeFields& sizes() const { return *sizes_; }
    // The extension of the format chosen last, empty until one is chosen.
    const std::string& lastExtension() const { return lastExtension_; }

signals:
    // The list was rebuilt (folder or filter changed).
    void filesChanged();
    void fileChosen(int index);
    void openRequested();
    void saveRequested();
    void cancelRequested();
    void inputError();

private:
    void rebuildList();
    void useAllFormatsFilter();
    void formatChosen(SaveFormat format);

    Mode mode_ = Mode::Open;
    QString folder_;
    QComboBox* drives_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* folders_ = nullptr;
    QComboBox* fcbGC_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QLabel* labNbfic_ = nullptr;
    QLineEdit* edNF_ = nullptr;
    QPushButton* btCop_ = nullptr;
    QPushButton* btAGe_ = nullptr;
    QGroupBox* savePanel_ = nullptr;
    QButtonGroup* rgEnrFo_ = nullptr;
    QSlider* tkbJPG_ = nullptr;
    QLabel* lab50_ = nullptr;
    QLabel* lab61_ = nullptr;
    OutputSizeFields* sizes_ = nullptr;
    std::string lastExtension_;
};

} // namespace raster
