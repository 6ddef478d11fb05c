// The semé page on the real window, offscreen: a semé made from a small
// layer of closed paths with its preview layer, used on an empty layer and
// following its frame, one made of the sample library's fleur de lys,
// deleted with its question, and the multi-delete mode.
#include "window_test_session.h"

#include "editor/core/layers/layer_geometry.h"
#include "editor/core/semes/seme_layout.h"
#include "editor/core/semes/seme_library.h"
#include "editor/ui/controllers/library_controller.h"
#include "editor/ui/controllers/seme_frame_mode.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/library_panel.h"
#include "editor/ui/panels/seme_row.h"

#include "common/widgets/lang_translate.h"
#include "drawing/layer_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace editor;
using drawing::PointF;

namespace {

constexpr int kImportStep = 58;  // "importation"
constexpr int kNewSemeStep = 82; // "nouveau semé"

// A window with one drawing at zoom 1; made by default, its first layer holds a small
// fleur-de-lys-like motif: three closed paths side by side.
struct Fixture {
    std::unique_ptr<testing::Session> session;
    TFEV* drawing = nullptr;

    Fixture() : Fixture(false) {
        if (drawing == nullptr) {
            return;
        }
        addClosed({{300, 300}, {310, 280}, {320, 300}, {310, 330}});
        addClosed({{290, 305}, {300, 300}, {305, 315}});
        addClosed({{320, 300}, {330, 305}, {315, 315}});
        // The first path painted red, its click placed from the drawing's
        // top-left (290, 280).
        drawing::UnClic red;
        red.kind = 3;
        red.colour = 255;
        red.x = 310 - 290;
        red.y = 300 - 280;
        document().clicks[0].push_back(red);
        context().refreshAfterCommand(kImportStep);
    }

    // A window, with the servers when `contactServers`, and a new drawing.
    explicit Fixture(bool contactServers) : session(testing::start(contactServers)) {
        if (!QTest::qWaitForWindowExposed(window())) {
            return;
        }
        drawing = testing::NewDrawing(*window());
    }

    TFP* window() const { return session->window.get(); }
    EditorContext& context() const { return window()->context(); }
    QAction* action(ActionId id) const { return window()->action(id); }
    drawing::DrawingDocument& document() const { return drawing->document(); }
    template <typename W> W* child(const char* name) const {
        return window()->findChild<W*>(QString::fromLatin1(name));
    }
    std::vector<SemeRowWidget*> rows() const {
        std::vector<SemeRowWidget*> found;
        for (SemeRowWidget* row : window()->findChildren<SemeRowWidget*>()) {
            if (!row->isHidden()) {
                found.push_back(row);
            }
        }
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
        return found;
    }

    void addClosed(std::vector<QPoint> corners) const {
        corners.push_back(corners.front());
        drawing::Segm path;
        for (const QPoint c : corners) {
            const PointF p{double(c.x()), double(c.y())};
            path.modelPoints.insert(path.modelPoints.end(), {p, p, p});
        }
        path.m = static_cast<int>(corners.size()) - 1;
        path.segmentLengths.assign(corners.size() - 1, 0);
        path.closed = 1;
        document().doc.layers[0].paths.push_back(path);
    }

    int filledPaths(int layer) const {
        int filled = 0;
        for (const drawing::Segm& path : document().doc.layers[layer].paths) {
            filled += path.modelPoints.empty() ? 0 : 1;
        }
        return filled;
    }
    QStringList layerNames() const {
        QStringList names;
        for (const drawing::St20& settings : document().settings) {
            names.append(common::LangQString(settings[drawing::kName]));
        }
        return names;
    }
    SemeLibrary libraryFile() const {
        return LoadSemeLibrary(SemeLibraryPath(context().folders().source)).lines;
    }
    // The tiles a semé of `seme`'s steps has in the frame shown now, at zoom 1.
    int expectedTiles(const Seme& seme) const {
        auto* mode = dynamic_cast<SemeFrameMode*>(drawing->mouseMode());
        const SemeFrame frame = mode->frame();
        const SemeGrid grid = SemeGridOf(seme.stepX, seme.stepY, frame);
        int tiles = 0;
        for (int j = 0; j < grid.rows; ++j) {
            for (int i = 0; i < grid.columns; ++i) {
                tiles += SemeTileSkipped(seme.staggered == 1, j, i, seme.stepX, frame.width) ? 0 : 1;
            }
        }
        return tiles;
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) const {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, drawing->image()->mapToGlobal(at), button, buttons, {});
        QApplication::sendEvent(drawing->image(), &event);
    }
    void drag(QPoint from, QPoint to) const {
        send(QEvent::MouseMove, from, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void doubleClick(QPoint at) const {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Corner 8 of the frame where it starts: (w - 200, h - 20).
    QPoint startingCorner8() const {
        return {drawing->picture().width() - 200, drawing->picture().height() - 20};
    }
};

} // namespace

class SemesControllerTest : public QObject {
    Q_OBJECT
private slots:
    void makeAndUseASeme();
    void semeOfTheLibrarysFleurDeLys();
    void colouredTiles();
    void deleteAsksFirst();
    void multiDeleteGivesTheCommandsBack();
};

void SemesControllerTest::makeAndUseASeme() {
    Fixture f;
    QVERIFY(f.drawing);
    f.action(ActionId::unMO01)->trigger();
    QCOMPARE(f.context().parts().alignSemePages->currentWidget()->objectName(), QStringLiteral("om_SM"));
    QVERIFY(dynamic_cast<SemeFrameMode*>(f.drawing->mouseMode()));

    // "Nouveau semé": the preview layer on top, the source layer current, a
    // new row chosen with the default steps of the source layer.
    f.action(ActionId::unMO10)->trigger();
    QCOMPARE(f.layerNames().size(), 2);
    QCOMPARE(f.layerNames().at(1), QStringLiteral("Prévisualisation"));
    QCOMPARE(f.document().currentLayer(), 0);
    const auto rows = f.rows();
    QCOMPARE(rows.size(), std::size_t{1});
    QVERIFY(rows[0]->choice()->isChecked());
    const drawing::RectValues source = LayerExtent(f.document().doc.layers[0]);
    const Seme made = rows[0]->record();
    QCOMPARE(made.name, std::string("Sem\xE9 1"));
    QCOMPARE(made.stepX, common::RoundHalfEven(1.5 * source.width));
    QCOMPARE(made.stepY, common::RoundHalfEven(0.8 * source.height));
    QCOMPARE(made.staggered, 1);
    QCOMPARE(f.filledPaths(1), 3 * f.expectedTiles(made));

    // A typed step is made whole, and the preview follows it.
    rows[0]->stepXField()->setText(QStringLiteral("80,4"));
    QTest::keyClick(rows[0]->stepXField(), Qt::Key_Return);
    const Seme typed = f.rows()[0]->record();
    QCOMPARE(typed.stepX, 80);
    QCOMPARE(f.filledPaths(1), 3 * f.expectedTiles(typed));

    // Leaving removes the preview and keeps the semé in the library file.
    f.action(ActionId::unMO21)->trigger();
    QCOMPARE(f.layerNames().size(), 1);
    QVERIFY(!f.drawing->mouseMode());
    const SemeLibrary saved = f.libraryFile();
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(ParseSemeLine(saved[0])->stepX, 80);

    // On a new, empty layer: "Utiliser le semé" fills it, tile by tile.
    f.action(ActionId::unCQ01)->trigger();
    QCOMPARE(f.document().currentLayer(), 1);
    f.action(ActionId::unMO01)->trigger();
    // The row made stays chosen; unticked, "Utiliser le semé" does nothing.
    QVERIFY(f.rows()[0]->choice()->isChecked());
    f.rows()[0]->choice()->click();
    f.action(ActionId::unMO13)->trigger();
    QCOMPARE(f.filledPaths(1), 0);
    f.rows()[0]->choice()->click();
    f.action(ActionId::unMO13)->trigger();
    const int tiles = f.expectedTiles(typed);
    QVERIFY(tiles > 4);
    QCOMPARE(f.filledPaths(1), 3 * tiles);
    QCOMPARE(f.document().doc.layers[1].s[drawing::kImagePlacement], std::string("0!0!0!0"));
    // The source layer is left alone, and using it again on a layer with paths does nothing.
    QCOMPARE(f.filledPaths(0), 3);
    f.document().setCurrentLayer(0);
    f.action(ActionId::unMO13)->trigger();
    QCOMPARE(f.filledPaths(0), 3);
    f.document().setCurrentLayer(1);

    // The frame made smaller by its corner: the semé follows it.
    const QPoint corner = f.startingCorner8();
    f.drag(corner, corner - QPoint(300, 250));
    const int fewer = f.expectedTiles(typed);
    QVERIFY(fewer < tiles);
    QCOMPARE(f.filledPaths(1), 3 * fewer);

    // A double-click leaves the page with the step "nouveau semé".
    const QStringList before = testing::UndoListLabels(*f.window());
    f.doubleClick(corner - QPoint(400, 300));
    QVERIFY(!f.drawing->mouseMode());
    QCOMPARE(f.context().parts().alignSemePages->currentWidget()->objectName(), QStringLiteral("om_AL"));
    const QStringList after = testing::UndoListLabels(*f.window());
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.first(), testing::OperationLabel(f.context(), kNewSemeStep));
    QCOMPARE(f.filledPaths(1), 3 * fewer);
}

// "avec coloriage": the semé's tiles show the motif's colours, whether the
// tiles overlap (the layer coloured whole) or not (the motif's picture
// stamped at every tile).
// The fleur de lys of the sample server's drawing library, added to a new
// drawing, made into a semé and used on an empty layer: every tile holds the
// charge's paths.
void SemesControllerTest::semeOfTheLibrarysFleurDeLys() {
    Fixture f(true);
    QVERIFY(f.drawing);
    auto* library = f.window()->findChild<LibraryController*>();
    QVERIFY(library);
    if (library->index().entries.empty() && library->index().failure.empty()) {
        QSignalSpy arrived(library, &LibraryController::indexArrived);
        QVERIFY(arrived.wait(20000));
    }
    LibraryPanel& panel = *library->panel();
    panel.firstLevel()->setCurrentText("Meubles");
    panel.search()->setText("Fleur de lys");
    QCOMPARE(panel.list()->count(), 1);
    panel.list()->setCurrentRow(0);
    QSignalSpy used(library, &LibraryController::drawingUsed);
    panel.addButton()->click();
    QVERIFY(used.wait(20000));
    // The charge fills the drawing's empty first layer.
    QCOMPARE(f.document().layerCount(), 1);
    const int petals = f.filledPaths(0);
    QVERIFY(petals > 1);

    f.action(ActionId::unMO01)->trigger();
    f.action(ActionId::unMO10)->trigger();
    const Seme made = f.rows()[0]->record();
    f.action(ActionId::unMO21)->trigger();
    f.action(ActionId::unCQ01)->trigger();
    QCOMPARE(f.document().currentLayer(), 1);
    f.action(ActionId::unMO01)->trigger();
    QVERIFY(f.rows()[0]->choice()->isChecked());
    f.action(ActionId::unMO13)->trigger();
    const int tiles = f.expectedTiles(made);
    QVERIFY(tiles > 4);
    QCOMPARE(f.filledPaths(1), petals * tiles);
    QCOMPARE(f.filledPaths(0), petals);
}

void SemesControllerTest::colouredTiles() {
    Fixture f;
    QVERIFY(f.drawing);
    f.action(ActionId::unMO01)->trigger();
    f.action(ActionId::unMO10)->trigger();
    f.action(ActionId::unMO21)->trigger();
    const auto shownAt = [&f](QPoint at) { return f.drawing->image()->grab().toImage().pixelColor(at); };
    // The frame starts at (200, 20) at zoom 1: tile (0, 0)'s first path
    // has its middle at (510, 320); on the staggered row 1 it is moved by
    // half a step across and a step down.
    for (const auto& [stepX, stepY] : {std::pair{40, 40}, std::pair{80, 60}}) {
        f.action(ActionId::unCQ01)->trigger();
        f.action(ActionId::unMO01)->trigger();
        f.child<QCheckBox>("tsxh_smco")->setChecked(true);
        SemeRowWidget* row = f.rows()[0];
        QVERIFY(row->choice()->isChecked());
        row->stepXField()->setText(QString::number(stepX));
        row->stepYField()->setText(QString::number(stepY));
        f.action(ActionId::unMO13)->trigger();
        QVERIFY(f.filledPaths(f.document().currentLayer()) > 0);
        QCOMPARE(shownAt({510, 320}), QColor(Qt::red));
        QCOMPARE(shownAt({510 + stepX / 2, 320 + stepY}), QColor(Qt::red));
        f.action(ActionId::unMO21)->trigger();
    }
}

void SemesControllerTest::deleteAsksFirst() {
    Fixture f;
    QVERIFY(f.drawing);
    f.action(ActionId::unMO01)->trigger();
    f.action(ActionId::unMO10)->trigger();
    f.action(ActionId::unMO11)->trigger(); // "Dupliquer le semé": "Semé 2", chosen
    QCOMPARE(f.rows().size(), std::size_t{2});
    QCOMPARE(f.rows()[1]->record().name, std::string("Sem\xE9 2"));
    QVERIFY(f.rows()[1]->choice()->isChecked());
    QVERIFY(!f.rows()[0]->choice()->isChecked());

    // "Non" keeps the row.
    QString asked;
    testing::answerNextBox(QMessageBox::No, &asked);
    f.action(ActionId::unMO12)->trigger();
    QCOMPARE(asked, QStringLiteral("Supprimer le(s) semé(s).\nContinuer ?"));
    QCOMPARE(f.rows().size(), std::size_t{2});

    testing::answerNextBox(QMessageBox::Yes, &asked);
    f.action(ActionId::unMO12)->trigger();
    QCOMPARE(f.rows().size(), std::size_t{1});
    QCOMPARE(f.rows()[0]->record().name, std::string("Sem\xE9 1"));
    f.action(ActionId::unMO20)->trigger();
    QCOMPARE(f.libraryFile().size(), std::size_t{1});
}

void SemesControllerTest::multiDeleteGivesTheCommandsBack() {
    Fixture f;
    QVERIFY(f.drawing);
    f.action(ActionId::unMO01)->trigger();
    f.action(ActionId::unMO10)->trigger();
    f.action(ActionId::unMO11)->trigger();
    f.action(ActionId::unMO11)->trigger();
    QCOMPARE(f.rows().size(), std::size_t{3});
    // While a semé is made "Nouveau semé" stays disabled; the two others are enabled.
    const std::array<bool, 3> before{f.action(ActionId::unMO10)->isEnabled(),
                                     f.action(ActionId::unMO11)->isEnabled(),
                                     f.action(ActionId::unMO13)->isEnabled()};
    QCOMPARE(before, (std::array<bool, 3>{false, true, true}));

    auto* multi = f.child<QCheckBox>("tsxh_mult");
    multi->click();
    QVERIFY(!f.action(ActionId::unMO11)->isEnabled());
    QVERIFY(!f.action(ActionId::unMO13)->isEnabled());
    f.rows()[0]->choice()->click();
    f.rows()[2]->choice()->click();
    QVERIFY(f.rows()[0]->choice()->isChecked() && f.rows()[2]->choice()->isChecked());

    QString asked;
    testing::answerNextBox(QMessageBox::Yes, &asked);
    f.action(ActionId::unMO12)->trigger();
    QCOMPARE(f.rows().size(), std::size_t{1});
    QVERIFY(multi->isChecked());
    QVERIFY(!f.action(ActionId::unMO11)->isEnabled());
    QVERIFY(!f.action(ActionId::unMO13)->isEnabled());

    multi->click();
    const std::array<bool, 3> after{f.action(ActionId::unMO10)->isEnabled(),
                                    f.action(ActionId::unMO11)->isEnabled(),
                                    f.action(ActionId::unMO13)->isEnabled()};
    QCOMPARE(after, before);
}

QTEST_MAIN(SemesControllerTest)
#include "semes_controller_test.moc"
