/*
 * Holds the loaded arms picture and the folder its dialog opens in, and draws it in any number of
 * views. ArmsPicture reads a file through LoadImageFile, keeps the image only when the read
 * succeeds, and emits changed. Each ArmsPictureView repaints on that signal and fits the image
 * into its own current size with FittedRect. ArmsPictureButtons sends "Charger" to choose, with
 * the top window as the dialog parent, and "Décharger" to unload.
 */
#include "search/ui/shell/arms_picture.h"

#include "common/image/bitmap_load.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace search::ui {

// Worked example: a 200×100 picture in a 100×100 area scales to 100×50 and is placed at (0, 25),
// leaving equal bands above and below.
QRect FittedRect(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty()) {
        return {};
    }
    const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
    return {QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted};
}

ArmsPicture::ArmsPicture(std::filesystem::path firstFolder, QObject* parent)
    : QObject(parent), folder_(QString::fromStdString(firstFolder.string())) {}

bool ArmsPicture::load(const QString& file) {
    // Read within the pixel budget: a hostile file is refused, never allocated.
    common::ImageLoad read = common::LoadImageFile(file.toStdString());
    if (read.image.isNull()) {
        return false;
    }
    image_ = std::move(read.image);
    // The dialog folder moves only after a successful read, so a refused file leaves both the
    // image and the next dialog's folder as they were.
    folder_ = QFileInfo(file).absolutePath();
    emit changed(true);
    return true;
}

void ArmsPicture::choose(QWidget* dialogParent) {
    const QString file = QFileDialog::getOpenFileName(
        dialogParent, QStringLiteral("Charger"), folder_,
        QStringLiteral("Images (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff);;Tous les fichiers (*)"));
    if (!file.isEmpty()) {
        load(file);
    }
}

void ArmsPicture::unload() {
    // changed(false) is emitted only when a picture was actually there, so a second "Décharger"
    // emits nothing.
    const bool was = loaded();
    image_ = QImage();
    if (was) {
        emit changed(false);
    }
}

ArmsPictureView::ArmsPictureView(ArmsPicture* picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setMinimumSize(60, 60);
    // qOverload picks the argument-free update(), which schedules a repaint for both loads and
    // unloads.
    connect(picture_, &ArmsPicture::changed, this, qOverload<>(&QWidget::update));
}

QRect ArmsPictureView::pictureRect() const {
    return FittedRect(picture_->image().size(), size());
}

void ArmsPictureView::paintEvent(QPaintEvent*) {
    if (!picture_->loaded()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), picture_->image());
}

ArmsPictureButtons::ArmsPictureButtons(ArmsPicture* picture, QWidget* parent)
    : QWidget(parent), load_(new QPushButton("Charger", this)), unload_(new QPushButton("Décharger", this)) {
    load_->setObjectName("wcCharger");
    load_->setProperty("tag", 48);
    unload_->setObjectName("wcDecharger");
    unload_->setProperty("tag", 49);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(load_);
    row->addWidget(unload_);
    connect(load_, &QPushButton::clicked, picture, [this, picture] { picture->choose(window()); });
    connect(unload_, &QPushButton::clicked, picture, &ArmsPicture::unload);
}

} // namespace search::ui
