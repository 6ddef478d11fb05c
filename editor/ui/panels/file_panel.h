#pragma once
// The file panel (page opGEST): the program's own file chooser. A command
// opens it in a mode of the mode table with the handler of its main button;
// the panel shows the mode's folder and files, the name field, the count of
// files and, in the help pane's page tshAFFI, the files' thumbnails. While
// it is open only the file-panel actions are enabled; cancelling gives the
// window back as it was.

#include "editor/core/files/file_panel_modes.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace editor {

class EditorContext;
class ThumbnailPane;

class FilePanel : public QWidget {
    Q_OBJECT
public:
    // `page` is opGEST; the thumbnails go to the help pane's page tshAFFI.
    FilePanel(EditorContext& context, QWidget* page);

    // The main button, Enter in the name field and, where the mode has one,
    // a double click run the handler with the folder and the name field's
    // text (UTF-8). The handler closes the panel when its work is done.
    using Handler = std::function<void(const std::filesystem::path& folder, const std::string& name)>;
    struct Request {
        PanelMode mode = PanelMode::Open;
        std::filesystem::path folder;
        std::string name; // the name field's first text
        Handler main;
        Handler doubleClick; // none: a double click only selects
        // Runs when the user cancels.
        std::function<void()> cancelled;
        // The one file type listed by a mode whose row gives none: "Fichiers BMP", "*.bmp".
        std::string typeLabel, typePatterns;
    };
    void open(Request request);
    // Closes the panel: thumbnails freed, pane hidden, side page restored, Restrict(true, 0).
    void close();
    // The cancel button: close, then the request's `cancelled`.
    void cancel();
    bool isOpen() const { return open_; }
    // Lists `folder` with the one file type given (a mode whose row gives none).
    void showFileType(const std::string& label, const std::string& patterns,
                      const std::filesystem::path& folder);
    // Lists the folder again (after a file was written in it).
    void relist();
    void setNameText(const std::string& name);
    // The cancel button's caption ("Revenir au dessin" once something was done).
    void setCancelText(const QString& text);
    PanelMode mode() const { return request_.mode; }

    const std::filesystem::path& folder() const { return folder_; }
    // The files listed, in the list's order.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // The selected file, empty when none.
    std::filesystem::path selectedFile() const;
    void selectFile(int index);

    // The pop-up command of the thumbnails: asks, deletes the selected file
    // and lists the folder again.
    void deleteSelected();

    // Draws the thumbnails again, or none when "Afficher Miniatures" is off.
    void rebuildThumbnails();

    ThumbnailPane* thumbnails() const { return thumbnails_; }
    QCheckBox* showThumbnailsBox() const { return showThumbnails_; }

private:
    void build(QWidget* page);
    void showFolder(const std::filesystem::path& folder);
    // Lists the folder's subfolders and the files of the chosen type, then the thumbnails.
    void listFolder();
    // The captions of the chosen language.
    void showTexts();
    void nameChanged();
    void runMain();
    void fileDoubleClicked(int index);
    std::string nameText() const;

    EditorContext& context_;
    Request request_;
    bool open_ = false;
    int previousPage_ = 0;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;

    QLabel* folderLabel_ = nullptr;
    QListWidget* folders_ = nullptr;
    QComboBox* filter_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* mainButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* showThumbnails_ = nullptr;
    QSpinBox* thumbnailSize_ = nullptr;
    ThumbnailPane* thumbnails_ = nullptr;
};

} // namespace editor
