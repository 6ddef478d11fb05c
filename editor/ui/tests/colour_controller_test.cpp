// The colour chooser and the zone-colouring page, offscreen on the real
// window: colouring a closed zone by clicking it, the outside made
// transparent, a click undone, the chooser's fields and the palette slots.
#include "editor/core/colour/palette.h"
#include "editor/core/preferences/preferences_file.h"
#include "editor/ui/controllers/colour_controller.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/colour_panels.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace editor;

namespace {

// The opaque ARGB form of the work-area colour 0x808080 that start() sets; a zone made transparent
// shows it in the picture.
constexpr QRgb kGrey = 0xFF808080u;

// Holds the session and what start() found. controller and drawing stay null if the window or the
// picture never came up, and each test checks them first.
struct Colouring {
    std::unique_ptr<testing::Session> session;
    TFEV* drawing = nullptr;
    ColourController* controller = nullptr;
    QPoint centre;

    EditorContext& context() const { return session->window->context(); }
    // Actions here come from the context, not from the window as in the other test files.
    QAction* action(ActionId id) const { return context().action(id); }
    ColouringPage* page() const { return controller->page(); }
    ColourChooser* chooser() const { return controller->chooser(); }
    // Reads the picture in picture coordinates; at zoom 1 these are the same points the clicks
    // use.
    QRgb pixel(QPoint p) const { return drawing->picture().pixel(p); }
    void click(QPoint p) const { QTest::mouseClick(drawing->image(), Qt::LeftButton, {}, p); }
};

// A closed square of side 120 about the picture's centre (zoom 1: screen
// points are drawing points), on a grey work area.
drawing::Segm squareAbout(QPoint c) {
    drawing::Segm path;
    // Half the side: the corners lie at c ± 60, so a point 10 from the centre is inside and one 75
    // away is outside.
    const int h = 60;
    const QPoint corners[] = {{c.x() - h, c.y() - h},
                              {c.x() + h, c.y() - h},
                              {c.x() + h, c.y() + h},
                              {c.x() - h, c.y() + h},
                              {c.x() - h, c.y() - h}};
    // Each corner is pushed three times, and the first corner comes again at the end to close the
    // square.
    for (const QPoint p : corners) {
        for (int k = 0; k < 3; ++k) {
            path.modelPoints.push_back({double(p.x()), double(p.y())});
        }
    }
    path.m = 4;
    path.closed = 1;
    // The four segment lengths are all set to 0.
    path.segmentLengths.assign(4, 0);
    path.name = "Tr 1";
    return path;
}

// Returns early, with null members, if the window is never exposed or the new drawing's picture
// stays null. The tests then fail on their null checks instead of dereferencing.
std::unique_ptr<Colouring> start() {
    auto c = std::make_unique<Colouring>();
    c->session = testing::start();
    if (!QTest::qWaitForWindowExposed(c->session->window.get())) {
        return c;
    }
    c->controller = c->session->window->findChild<ColourController*>();
    c->action(ActionId::unFH01_nw)->trigger();
    c->drawing = c->context().activeDrawing();
    // qWaitFor polls until the picture is non-null or its default timeout runs out.
    if (c->drawing == nullptr || !QTest::qWaitFor([&c] { return !c->drawing->picture().isNull(); })) {
        return c;
    }
    c->centre = {c->drawing->picture().width() / 2, c->drawing->picture().height() / 2};
    // Layer 0's paths are replaced by the square alone, centred on the picture's centre.
    c->drawing->document().doc.layers[0].paths = {squareAbout(c->centre)};
    // The grey work area is set and redrawn before any test reads a pixel.
    c->drawing->display().backgroundColour = 0x808080;
    c->drawing->redraw();
    return c;
}

} // namespace

class ColourControllerTest : public QObject {
    Q_OBJECT

private slots:
    void clickColoursAClosedZoneAndTheOutsideGoesTransparent() {
        auto c = start();
        QVERIFY(c->controller != nullptr && c->drawing != nullptr);
        const QPoint inside = c->centre + QPoint(10, 10);
        // 75 from the centre on each axis lies past the half side of 60.
        const QPoint outside = c->centre + QPoint(75, 75); // in the margin, outside the frame
        // The undo list is the "tsxh_cbAnn" combo box. Its count is taken before entering the mode
        // so the end can check that exactly one entry was added.
        auto* undoList = c->session->window->findChild<QComboBox*>("tsxh_cbAnn");
        QVERIFY(undoList != nullptr);
        const int stepsBefore = undoList->count();
        // unIE10_zn enters the colouring mode, which the controller reports through colouring().
        c->action(ActionId::unIE10_zn)->trigger();
        QVERIFY(c->controller->colouring());
        // The translation pass gives the options their texts.
        QCOMPARE(c->page()->allOpaque->text(), QString("appliquer à toutes les zones opaques"));
        QCOMPARE(c->page()->checkerboard->text(), QString("damier"));
        // Only the colouring page's group stays enabled.
        QVERIFY(c->action(ActionId::unCOL29)->isEnabled());
        QVERIFY(!c->action(ActionId::unFH01_nw)->isEnabled());
        QVERIFY(!c->context().parts().secondaryToolbar->isEnabled());
        // In the mode every zone starts opaque white, the work area included.
        QCOMPARE(c->pixel(outside), 0xFFFFFFFFu);

        // The first swatch gives blue, the fill expected inside the square.
        QTest::mouseClick(c->page()->swatches[0], Qt::LeftButton); // slot 1: blue
        // The click inside fills only the closed square and adds one entry to layer 0's click
        // list; the outside stays white.
        c->click(inside);
        QCOMPARE(c->pixel(inside), qRgb(0, 0, 255));
        QCOMPARE(c->pixel(outside), 0xFFFFFFFFu);
        QCOMPARE(c->drawing->document().clicks[0].size(), std::size_t(1));

        // With the transparent option, a click outside leaves the inside blue and shows the grey
        // work area outside.
        QTest::mouseClick(c->page()->transparent, Qt::LeftButton);
        c->click(outside);
        QCOMPARE(c->pixel(outside), kGrey);
        QCOMPARE(c->pixel(inside), qRgb(0, 0, 255));

        // The page's "Annuler" takes the last click back, "Refaire" replays it.
        c->action(ActionId::unCOL27)->trigger();
        QCOMPARE(c->pixel(outside), 0xFFFFFFFFu);
        c->action(ActionId::unCOL27)->trigger();
        QCOMPARE(c->pixel(inside), 0xFFFFFFFFu);
        c->action(ActionId::unCOL28)->trigger();
        QCOMPARE(c->pixel(inside), qRgb(0, 0, 255));

        // Removal: a press within 2 pixels of the click takes it away.
        c->action(ActionId::unCOL04)->trigger();
        c->click(inside + QPoint(1, -1));
        QVERIFY(c->drawing->document().clicks[0].empty());
        QCOMPARE(c->pixel(inside), 0xFFFFFFFFu);

        // Back to the drawing: the clicks stay, the actions come back.
        c->action(ActionId::unCOL04)->trigger();
        // A new click inside before leaving, so one click remains to check.
        c->click(inside);
        c->action(ActionId::unCOL29)->trigger();
        QVERIFY(!c->controller->colouring());
        QVERIFY(c->action(ActionId::unFH01_nw)->isEnabled());
        QVERIFY(c->context().parts().secondaryToolbar->isEnabled());
        QCOMPARE(c->drawing->document().clicks[0].size(), std::size_t(1));
        // The changed colouring is one undo step (75).
        QCOMPARE(undoList->count(), stepsBefore + 1);
        const QString label = common::LangQString(c->context().lang().opNames.Find(75).value_or("?"));
        QCOMPARE(undoList->itemText(0), label);
    }

    void checkerboardPaintsTwoColoursInTheZone() {
        auto c = start();
        QVERIFY(c->drawing != nullptr);
        const QPoint inside = c->centre + QPoint(10, 10);
        c->action(ActionId::unIE10_zn)->trigger();
        QTest::mouseClick(c->page()->swatches[0], Qt::LeftButton); // blue
        // The checkerboard is ticked before the click, and the stored click takes the name
        // "damier".
        c->page()->checkerboard->setChecked(true);
        c->click(inside);
        // Cells of 8 pixels at zoom 1: a pixel and the one 8 to its right differ.
        const QRgb a = c->pixel(inside);
        const QRgb b = c->pixel(inside + QPoint(8, 0));
        QVERIFY(a != b);
        QVERIFY(a == qRgb(0, 0, 255) || b == qRgb(0, 0, 255));
        QVERIFY(a == qRgb(255, 255, 255) || b == qRgb(255, 255, 255));
        QCOMPARE(c->pixel(inside + QPoint(16, 0)), a);
        QCOMPARE(QString::fromStdString(c->drawing->document().clicks[0][0].name), QString("damier"));
    }

    void closingTheDrawingLeavesTheMode() {
        auto c = start();
        QVERIFY(c->drawing != nullptr);
        c->action(ActionId::unIE10_zn)->trigger();
        QVERIFY(c->controller->colouring());
        QString asked;
        // Closing the new drawing raises a question; the No answer is set up before closing, and
        // the test then waits for no drawing to be active.
        testing::answerNextBox(QMessageBox::No, &asked);
        c->context().parts().mdi->closeAllSubWindows();
        QVERIFY(QTest::qWaitFor([&c] { return c->context().activeDrawing() == nullptr; }));
        QVERIFY(!c->controller->colouring());
        QVERIFY(!c->context().pointerMode());
        QVERIFY(c->action(ActionId::unFH01_nw)->isEnabled());
    }

    void chooserFieldsClampAndLockEveryComponent() {
        auto c = start();
        QVERIFY(c->controller != nullptr);
        std::int32_t applied = -1;
        // Opens the chooser for MainGrid with 0x102030; the callback records each value applied.
        c->controller->openChooser(ChooserTarget::MainGrid, 0x102030,
                                   [&applied](std::int32_t v) { applied = v; });
        QVERIFY(c->chooser()->isVisible());
        QLineEdit* red = c->chooser()->findChild<QLineEdit*>("edR2");
        QVERIFY(red != nullptr);
        // 300 is clamped to 255 on Return. Only red changes: green 0x20 and blue 0x10 come from
        // 0x102030, so red is its low byte.
        red->setText("300");
        QTest::keyClick(red, Qt::Key_Return);
        QCOMPARE(red->text(), QString("255"));
        QCOMPARE(c->controller->currentColour(), (Rgb{255, 0x20, 0x10}));
        QCOMPARE(applied, ValueOf({255, 0x20, 0x10})); // applied live to the target
        QLineEdit* green = c->chooser()->findChild<QLineEdit*>("edV2");
        // Text that is not a number gives green 0.
        green->setText("abc");
        QTest::keyClick(green, Qt::Key_Return);
        QCOMPARE(c->controller->currentColour().green, 0);

        // "Annuler" puts the colour before back into the target.
        QTest::mouseClick(c->chooser()->cancel, Qt::LeftButton);
        QVERIFY(!c->chooser()->isVisible());
        QCOMPARE(applied, 0x102030);
    }

    void aLayerColourShapeUsesTheChooserAndClosingRecordsOneStep() {
        auto c = start();
        QVERIFY(c->drawing != nullptr);
        auto* undoList = c->session->window->findChild<QComboBox*>("tsxh_cbAnn");
        const auto lastStep = [undoList] { return undoList->itemText(0); };
        const QString traceColourStep =
            common::LangQString(c->context().lang().opNames.Find(75).value_or("?"));
        // Row "fn1" holds the layer's colour shape "sv"; clicking it opens the chooser on the
        // layer's ownColour.
        auto* row = c->session->window->findChild<QWidget*>("fn1");
        QVERIFY(row != nullptr);
        QFrame* shape = row->findChild<QFrame*>("sv");
        const std::int32_t before = c->drawing->document().doc.layers[0].ownColour;
        const int stepsBefore = undoList->count();

        QTest::mouseClick(shape, Qt::LeftButton);
        QVERIFY(c->chooser()->isVisible());
        QCOMPARE(c->controller->currentColour(), RgbOf(before));
        QLineEdit* red = c->chooser()->findChild<QLineEdit*>("edR2");
        red->setText("200");
        QTest::keyClick(red, Qt::Key_Return);
        // Applied live, no step yet.
        const std::int32_t chosen = ValueOf(c->controller->currentColour());
        QCOMPARE(RgbOf(chosen).red, 200);
        QCOMPARE(c->drawing->document().doc.layers[0].ownColour, chosen);
        // Editing live adds no step.
        QCOMPARE(undoList->count(), stepsBefore);
        // "Annuler" puts the colour back, "Fermer" keeps it with one step.
        QTest::mouseClick(c->chooser()->cancel, Qt::LeftButton);
        QCOMPARE(c->drawing->document().doc.layers[0].ownColour, before);
        // The shape is looked up again in the row and the same edit is made, this time closed with
        // "Fermer".
        QTest::mouseClick(row->findChild<QFrame*>("sv"), Qt::LeftButton);
        red = c->chooser()->findChild<QLineEdit*>("edR2");
        red->setText("200");
        QTest::keyClick(red, Qt::Key_Return);
        QTest::mouseClick(c->chooser()->close, Qt::LeftButton);
        QVERIFY(!c->chooser()->isVisible());
        QCOMPARE(c->drawing->document().doc.layers[0].ownColour, chosen);
        // Closing keeps the colour and adds one step, labelled with operation name 75; undo then
        // restores the colour from before.
        QCOMPARE(lastStep(), traceColourStep);
        c->action(ActionId::unED01_an)->trigger();
        QCOMPARE(c->drawing->document().doc.layers[0].ownColour, before);
    }

    void rightClickStoresInOneSlotOrItsTwin() {
        auto c = start();
        QVERIFY(c->controller != nullptr);
        // The chooser opens on ExportFramePref with 0x123456 and no callback.
        c->controller->openChooser(ChooserTarget::ExportFramePref, 0x123456);
        // The page's fifth swatch is kept to see whether a right click reaches it.
        const std::int32_t page5 = c->page()->swatches[4]->colour();
        // A right click stores the current colour in chooser slot 29 alone. On slot 4 it stores
        // the colour in both the chooser's slot and the page's slot 4.
        QTest::mouseClick(c->chooser()->swatches[29], Qt::RightButton);
        QCOMPARE(c->chooser()->swatches[29]->colour(), 0x123456);
        QCOMPARE(c->page()->swatches[4]->colour(), page5);
        QTest::mouseClick(c->chooser()->swatches[4], Qt::RightButton);
        QCOMPARE(c->chooser()->swatches[4]->colour(), 0x123456);
        QCOMPARE(c->page()->swatches[4]->colour(), 0x123456);
        // The changed palette is asked about at quitting; "Non" keeps the file as it was.
        // The new drawing's own question comes first.
        QString asked;
        // Two boxes come in order: the drawing's question while the subwindows close, then the
        // palette question when the window closes. Each No is set up just before the step that
        // raises it, and `asked` ends with the palette text.
        testing::answerNextBox(QMessageBox::No, &asked);
        c->context().parts().mdi->closeAllSubWindows();
        testing::answerNextBox(QMessageBox::No, &asked);
        c->session->window->close();
        QVERIFY(asked.contains("palette"));
        // The preferences file still holds "M" followed by the default palette text, so the
        // changed palette was not written.
        const auto lines = ReadPreferenceLines(PreferencesPath(c->context().folders().source));
        QVERIFY(lines.has_value());
        QVERIFY(std::find(lines->begin(), lines->end(), "M" + std::string(kDefaultPaletteText)) !=
                lines->end());
    }
};

QTEST_MAIN(ColourControllerTest)
#include "colour_controller_test.moc"
