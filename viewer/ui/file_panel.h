#pragma once
// The file panel pnGEST, in open mode (a folder tree and the ".vtg" files of
// the folder) or save mode (the files of the chosen image format, the name
// field, the format choice, the JPG quality and the size fields).

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeView;

namespace viewer {

class FilePanel : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Open, Save };

    explicit FilePanel(QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Shows `folder` in the tree and lists its files named `names`.
    void showFolder(const QString& folder, const std::vector<QString>& names);
    QString folder() const { return folder_; }

    QTreeView* tree;
    QFileSystemModel* folders;
    QListWidget* files; // flb
    QLineEdit* edNF;    // the image name (save mode)
    QPushButton* btCop; // "Ouvrir" or "Enregistrer"

    QWidget* saveSection;
    QGroupBox* formatGroup; // tsxc_EnrFo
    QButtonGroup* formats;  // ids: SaveFormat values
    QLabel* qualityLabel;   // tsxc_lb01
    QSlider* tkbJPG;
    QLabel* lbvJPG;
    QLineEdit* edEnrTL;
    QLineEdit* edEnrTH;
    QLineEdit* edEnrSL;
    QLineEdit* edEnrSH;
    QComboBox* cbEnrPC;
    QLineEdit* edEnrPC;

signals:
    void folderChosen(const QString& folder);

private:
    Mode mode_ = Mode::Open;
    QString folder_;
};

} // namespace viewer
