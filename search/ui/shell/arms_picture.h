#pragma once
// The picture of the arms searched for: loaded by "Charger" from a picture
// file, removed by "Décharger", shown scaled to fit and centred with its
// proportions kept in every view that shows it (the assistant's picture area
// and the picture panel of the lists page). While a picture is loaded the
// lists show both sides.

#include <QImage>
#include <QObject>
#include <QRect>
#include <QWidget>

#include <filesystem>

class QPushButton;

namespace search::ui {

// The largest rectangle of the picture's proportions inside the area,
// centred in it; empty for an empty picture or area.
QRect FittedRect(QSize picture, QSize area);

class ArmsPicture : public QObject {
    Q_OBJECT
public:
    // `firstFolder`: where the picture dialog opens the first time (the results folder).
    explicit ArmsPicture(std::filesystem::path firstFolder, QObject* parent = nullptr);

    bool loaded() const { return !image_.isNull(); }
    const QImage& image() const { return image_; }
    // The folder the dialog opens in: the first folder, then the last one used.
    QString dialogFolder() const { return folder_; }

    // Loads a picture file; false (and nothing changes) when it cannot be read.
    bool load(const QString& file);
    // "Charger": the picture dialog, then `load`.
    void choose(QWidget* dialogParent);
    // "Décharger".
    void unload();

signals:
    // A picture was loaded (true) or removed (false).
    void changed(bool loaded);

private:
    QImage image_;
    QString folder_;
};

// One view of the picture, refitted on every resize.
class ArmsPictureView : public QWidget {
    Q_OBJECT
public:
    ArmsPictureView(ArmsPicture* picture, QWidget* parent = nullptr);
    // Where the picture is drawn in this view.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ArmsPicture* picture_;
};

// "Charger" and "Décharger", for the assistant page.
class ArmsPictureButtons : public QWidget {
    Q_OBJECT
public:
    ArmsPictureButtons(ArmsPicture* picture, QWidget* parent = nullptr);
    QPushButton* loadButton() const { return load_; }
    QPushButton* unloadButton() const { return unload_; }

private:
    QPushButton* load_;
    QPushButton* unload_;
};

} // namespace search::ui
