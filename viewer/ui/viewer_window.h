#pragma once
// The main window of TRAMEL Visuel: the toolbar of eight commands on the
// left, the file, print and parameters panels beside it (at most one shown)
// and the view of the drawing. The window reads its controls, calls the
// headless core (viewer/core) and shows the result.

#include "common/lang/lang_table.h"
#include "viewer/core/folder_stepping.h"
#include "viewer/core/image_names.h"
#include "viewer/core/viewer_session.h"
#include "viewer/core/viewer_settings.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QPrinter;
class QStackedWidget;

namespace viewer {

class DrawingView;
class FilePanel;
class ParametersPanel;
class PrintPanel;

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // `startFolder` is both the open and the save folder at start.
    explicit ViewerWindow(const QString& startFolder, QWidget* parent = nullptr);
    ~ViewerWindow() override;

    // What the window asks the user; tests replace them.
    std::function<bool(QPrinter&)> askPrinter;    // the print dialog; false when cancelled
    std::function<void(const QString&)> tell;     // an information message
    std::function<bool(const QString&)> askYesNo; // a Yes/No question; true for Yes

    const ViewerSession& session() const { return session_; }
    const QImage& viewPicture() const;
    QString openFolder() const { return openFolder_; }
    QString saveFolder() const { return saveFolder_; }
    int language() const { return language_; }

    // Shows `folder` in the file panel (open mode: reads its drawings).
    void chooseFolder(const QString& folder);
    // Lists the open folder and opens its drawing `fileName`, as a double
    // click on it does (a program started on a drawing file).
    void openFromFolder(const QString& fileName);

public slots:
    void FICH_OuvrirTrace(bool checked);
    void FICH_Ouvrir();
    void FICH_Fermer();
    void FICH_Suivant();
    void FICH_Preced();
    void FICH_EnregDessin(bool checked);
    void FICH_ImprimDessin(bool checked);
    void FICH_Parametres(bool checked);
    void FICH_Quitter();
    void ENRG_ChoixFormat();
    void ENRG_Traitement();
    void IMPR_Traitement();
    void ANEX_LangChange(int language);
    void FLOU_Appliquer();

protected:
    // The arrows and Page Up / Page Down step through the folder's drawings,
    // when the control that has the focus has no use for them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildActions();
    void applyLanguage(int language);
    // Writes the language and the blur coefficient to the settings file.
    void rememberSettings();
    void buildPanels();
    void bindSizeFields();
    void showPanel(QWidget* panel, QAction* owner);
    void hidePanels();
    void openDrawing(int index);
    // Shows drawing `index` of the folder (nothing when it is negative), selecting it in the open list.
    void stepTo(int index);
    void fillSizeFields();
    void emptySizeFields();
    void display();
    void refreshSaveList();
    void updateEnabling();
    void setTitleForPanel(QAction* owner);
    void setMemoryTitle();
    SaveFormat chosenFormat() const;
    QString entry(int n) const;

    ViewerSession session_;
    FolderSelection openSelection_;
    QString openFolder_;
    QString saveFolder_;
    common::LangTable table_;
    common::LangStrings strings_;
    int language_ = 0;
    bool fillingFields_ = false;
    std::filesystem::path settingsPath_;
    QImage displayed_; // D: F with its white border

    QAction* unOuv_ = nullptr;
    QAction* unFer_ = nullptr;
    QAction* unSui_ = nullptr;
    QAction* unPre_ = nullptr;
    QAction* unEnr_ = nullptr;
    QAction* unImp_ = nullptr;
    QAction* unPar_ = nullptr;
    QAction* unQui_ = nullptr;
    QList<QAction*> actions_;

    QStackedWidget* panels_ = nullptr;
    FilePanel* filePanel_ = nullptr;
    PrintPanel* printPanel_ = nullptr;
    ParametersPanel* parametersPanel_ = nullptr;
    DrawingView* view_ = nullptr;
    QLabel* memoryLabel_ = nullptr;
};

} // namespace viewer
