/*
 * Builds the capture settings page and reads it back, and provides two helpers for the capture
 * loop. The page stacks a folder button (its click is re-emitted as folderRequested), a label
 * showing the folder, a file name field, a list of numbering widths, a start number field and an
 * auto-record check box. settings() copies the name, width and check box into a CaptureSettings
 * and leaves the folder fields for the caller. PrintScreenKeyDown polls the X11 keymap through
 * libX11 found at run time, and GrabPrimaryScreen grabs the primary screen as an image.
 */
#include "raster/ui/capture_page.h"

#include "raster/core/tile_cutting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <dlfcn.h>

namespace raster {

CapturePage::CapturePage(QWidget* parent) : QWidget(parent) {
    setObjectName("on_Pprepa");
    auto* column = new QVBoxLayout(this);
    bt200_ = new QPushButton("Dossier enregistrement", this);
    bt200_->setObjectName("bt200");
    connect(bt200_, &QPushButton::clicked, this, &CapturePage::folderRequested);
    column->addWidget(bt200_);
    folder_ = new QLabel(this);
    folder_->setWordWrap(true);
    column->addWidget(folder_);
    column->addWidget(new QLabel("Nom des fichiers :", this));
    edNameFch_ = new QLineEdit(this);
    edNameFch_->setObjectName("edNameFch");
    column->addWidget(edNameFch_);
    column->addWidget(new QLabel("Numérotation accolée :", this));
    ckc_ = new QComboBox(this);
    ckc_->setObjectName("ckc");
    ckc_->addItems({"01", "001", "0001", "00001", "000001"});
    // Index 2 selects "0001", a width of four digits, because settings() turns the index into a
    // width by adding 2.
    ckc_->setCurrentIndex(2);
    column->addWidget(ckc_);
    column->addWidget(new QLabel("Commencer la numérotation à :", this));
    edrg_ = new QLineEdit("1", this);
    edrg_->setObjectName("edrg");
    // On each user edit the text goes through CaptureStartNumber; when the number's own text
    // differs from what was typed, the field is rewritten to it, so the field always shows the
    // number that is emitted. textEdited fires only for user edits, so setText here does not run
    // the lambda again.
    connect(edrg_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int n = CaptureStartNumber(text.toStdString());
        if (text != QString::number(n)) {
            edrg_->setText(QString::number(n));
        }
        emit startNumberChanged(n);
    });
    column->addWidget(edrg_);
    ckEnrAutom_ = new QCheckBox("activer l'enregistrement automatique", this);
    ckEnrAutom_->setObjectName("ckEnrAutom");
    column->addWidget(ckEnrAutom_);
    column->addStretch();
}

void CapturePage::showFolder(const QString& folder) {
    folder_->setText(folder);
}

CaptureSettings CapturePage::settings() const {
    CaptureSettings s;
    s.baseName = edNameFch_->text().toStdString();
    // The list holds widths 2 to 6 in order, so the index plus 2 is the digit count, e.g. "00001"
    // at index 3 gives 5.
    s.numberWidth = ckc_->currentIndex() + 2;
    s.autoRecord = ckEnrAutom_->isChecked();
    return s;
}

// True only on the xcb platform and only while the Print key is held at the moment of the call;
// every failed lookup or query gives false.
bool PrintScreenKeyDown() {
    if (QGuiApplication::platformName() != "xcb") {
        return false;
    }
    // libX11 is already loaded by the platform plugin; it is looked up at run
    // time so that the program builds without the X11 headers.
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using QueryKeymap = int (*)(void*, char*);
    // The library handle, the three function pointers and the display are function-local statics:
    // they are resolved on the first call and reused, and a null result stays null so that later
    // calls return false at once.
    static void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    static auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(library, "XOpenDisplay"));
    static auto toKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(library, "XKeysymToKeycode"));
    static auto queryKeymap = reinterpret_cast<QueryKeymap>(dlsym(library, "XQueryKeymap"));
    if (openDisplay == nullptr || toKeycode == nullptr || queryKeymap == nullptr) {
        return false;
    }
    static void* display = openDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    constexpr unsigned long kPrintKeysym = 0xff61; // XK_Print
    // A keycode of 0 means the keysym is mapped to no key on this keyboard.
    const unsigned char code = toKeycode(display, kPrintKeysym);
    char keys[32] = {};
    if (code == 0 || queryKeymap(display, keys) == 0) {
        return false;
    }
    // XQueryKeymap fills 32 bytes, one bit per keycode with bit code % 8 of byte code / 8; keycode
    // 107, for example, is bit 3 of byte 13.
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}

QImage GrabPrimaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // grabWindow(0) grabs the whole screen; with no primary screen a null image is returned.
    return screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
}

} // namespace raster
