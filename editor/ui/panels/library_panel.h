#pragma once
// The controls of the drawing library page opLIST2: the three folder lists
// (tsxh_cbVQ, tsxh_cbVR, tsxh_cbVS), the search field edVNDX above the index
// list cbVNDX, the thumbnails of the listed drawings in scbVTG, the page's
// state line and its two buttons, "Ouvrir" and "Ajouter un dessin". The
// controller gives them their texts in the chosen language.

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace editor {

// A thumbnail of scbVTG: a click chooses its drawing, a double click opens it.
class LibraryThumbnail : public QLabel {
    Q_OBJECT
public:
    LibraryThumbnail(int row, QWidget* parent);
    int row() const { return row_; }

signals:
    void clicked(int row);
    void doubleClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int row_;
};

class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    explicit LibraryPanel(QWidget* parent);

    QComboBox* firstLevel() const { return first_; }
    QComboBox* secondLevel() const { return second_; }
    QComboBox* thirdLevel() const { return third_; }
    QLineEdit* search() const { return search_; }
    QListWidget* list() const { return list_; }
    QScrollArea* thumbnails() const { return thumbnails_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* addButton() const { return add_; }
    QLabel* state() const { return state_; }

    // One cell per row of the list, captioned with its name; the pictures
    // come later through setThumbnail.
    void showThumbnailCells(const std::vector<QString>& names);
    void setThumbnail(int row, const QImage& picture);
    LibraryThumbnail* thumbnail(int row) const;
    // The chosen row is outlined.
    void markThumbnail(int row);

signals:
    void thumbnailClicked(int row);
    void thumbnailDoubleClicked(int row);

private:
    QComboBox* first_ = nullptr;
    QComboBox* second_ = nullptr;
    QComboBox* third_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QScrollArea* thumbnails_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    std::vector<LibraryThumbnail*> cells_;
    QPushButton* open_ = nullptr;
    QPushButton* add_ = nullptr;
    QLabel* state_ = nullptr;
};

} // namespace editor
