/*
 * Builds the text-style page inside a scroll area and the free-texts page, wires their commands
 * and widgets, and keeps a working style, `style_`, that the panel shows and that is written into
 * the current layer's selected text path. Each change goes through a `texts::` helper that returns
 * an operation code, and the context is refreshed with that code when it is not zero.
 * `followSelection` runs after every refresh, state restore and change of active drawing, so the
 * panel reloads the selected path's style and text. The flag `showing_` is set while code fills
 * the text field, so the field's change handler does not write that text back. The text library is
 * loaded from and saved to the source folder; mottos come from the server texts; free texts are
 * the drawing's strings from index 1 on.
 */
#include "editor/ui/controllers/texts_controller.h"

#include "editor/core/texts/sorted_texts.h"
#include "editor/core/texts/text_field.h"
#include "editor/core/texts/text_patterns.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/panels/text_panel.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tfev.h"

#include "common/cp1252.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace editor {
namespace {

using texts::StyleControl;

// Indices into the language strings, read through `context().text` or `sampleText`; the three
// entries of `kSameStyleQuestion` are joined into one question, one per line.
constexpr int kSampleEntry = 181;
constexpr int kAddQuestionEntry = 188;
constexpr int kAddedEntry = 208;
constexpr int kRemoveQuestionEntry = 182;
constexpr int kRemovedEntry = 303;
constexpr std::array<int, 3> kSameStyleQuestion{154, 155, 156};
// The targets given to `context().chooseColour`, telling the font colour's choice from the border
// colour's.
constexpr int kFontColourTarget = 12;
constexpr int kBorderColourTarget = 13;

// A widget's text as Windows-1252; characters the code page lacks are dropped.
std::string cp1252Of(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // The loop walks code points from `toUcs4`, so one character is one lookup; the byte count
    // never exceeds the UTF-16 length reserved above.
    for (const char32_t c : text.toUcs4()) {
        if (const std::optional<unsigned char> byte = common::UnicodeToCp1252(c)) {
            out += static_cast<char>(*byte);
        }
    }
    return out;
}

// The reverse of `cp1252Of`: Windows-1252 bytes shown in a widget through `LangQString`.
QString widgetText(const std::string& cp1252) {
    return common::LangQString(cp1252);
}

void fillList(QListWidget* list, const std::vector<std::string>& items, int selected) {
    list->clear();
    for (const std::string& item : items) {
        list->addItem(widgetText(item));
    }
    // A selection outside the list, such as the -1 that `showMottos` passes, leaves no row
    // current.
    if (selected >= 0 && selected < list->count()) {
        list->setCurrentRow(selected);
    }
}

} // namespace

TextsController::TextsController(EditorContext& context)
    : Controller(context), library_(context.folders().source / texts::kTextLibraryFileName) {
    // The panel's own buttons; the three alignment actions form one group.
    TextPanel::Actions actions{
        action(ActionId::unTX01_po),
        {action(ActionId::unTX02_al), action(ActionId::unTX03_al), action(ActionId::unTX04_al)},
        action(ActionId::unTX10_aj),
        action(ActionId::unTX11_su),
        action(ActionId::unTX12_ue),
        action(ActionId::unTX13_ud)};
    // The page is taller than the side panel: it scrolls.
    QWidget* page = context.layerPage(LayerPage::opMEF2);
    auto* scroll = new QScrollArea(page);
    // Resizable with no horizontal bar, so the panel takes the scroll area's width and only
    // scrolls up and down.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel_ = new TextPanel(scroll, actions);
    scroll->setWidget(panel_);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(scroll);

    QWidget* textsPage = context.layerPage(LayerPage::opTEXT2);
    freeTexts_ = new FreeTextsPanel(textsPage);
    textsPage->layout()->addWidget(freeTexts_);

    handle(ActionId::unTX01_po, [this] { chooseFont(); });
    // The three alignment commands store -1, 0 and 1 in `style_.alignment`.
    handle(ActionId::unTX02_al, [this] { setAlignment(-1); });
    handle(ActionId::unTX03_al, [this] { setAlignment(0); });
    handle(ActionId::unTX04_al, [this] { setAlignment(1); });
    // The position's command steps to the next item: "haute", "centrée", "basse", then "haute" again.
    handle(ActionId::unTX20_po, [this] { setPosition(style_.position >= 1 ? -1 : style_.position + 1); });
    handle(ActionId::unTX10_aj, [this] { addToLibrary(); });
    handle(ActionId::unTX11_su, [this] { removeFromLibrary(); });
    handle(ActionId::unTX12_ue, [this] {
        // Only a row that is current and also selected is used; its row number indexes
        // `library_.items()`, which `showLibrary` put in the list in the same order.
        if (QListWidgetItem* item = panel_->library->currentItem(); item != nullptr && item->isSelected()) {
            // A library text is applied with operation 0, a motto below with
            // `texts::kTextOperation`.
            useText(library_.items().at(static_cast<std::size_t>(panel_->library->row(item))), 0);
        }
    });
    handle(ActionId::unTX13_ud, [this] {
        if (QListWidgetItem* item = panel_->mottos->currentItem(); item != nullptr && item->isSelected()) {
            useText(mottos_.at(static_cast<std::size_t>(panel_->mottos->row(item))), texts::kTextOperation);
        }
    });
    handleToggle(ActionId::unAF08_mf, [this](bool shown) { showPage(LayerPage::opMEF2, shown); });
    handleToggle(ActionId::unAF08_tx, [this](bool shown) { showPage(LayerPage::opTEXT2, shown); });
    // Both pages start hidden, their toggles showing "Afficher ...".
    action(ActionId::unAF08_mf)->setChecked(false);
    action(ActionId::unAF08_tx)->setChecked(false);

    // The controls are wired before the panel is first filled; the blocker below keeps that first
    // sample text from being written to a path.
    connectControls();
    connect(&context, &EditorContext::drawingCreated, this, &TextsController::drawingCreated);
    // After each refresh or restored state the panel follows the selected text path again.
    connect(&context, &EditorContext::afterRefresh, this, &TextsController::followSelection);
    connect(&context, &EditorContext::stateRestored, this, &TextsController::followSelection);
    connect(&context, &EditorContext::activeDrawingChanged, this, [this](TFEV* drawing) {
        followSelection(drawing);
        showFreeTexts(drawing);
    });
    connect(&context, &EditorContext::drawingTaken, this, &TextsController::showFreeTexts);
    connect(&context, &EditorContext::serverTextsArrived, this, &TextsController::showMottos);
    connect(&context, &EditorContext::languageApplied, this, &TextsController::languageApplied);

    // A loading error is shown only after the panel has been filled, and the list shows whatever
    // `load` kept.
    std::string error;
    library_.load(&error);
    showLibrary();
    showMottos();
    showStyle();
    // The sample in the current language, which `languageApplied` compares the field with later.
    shownSample_ = sampleText();
    const QSignalBlocker quiet(panel_->text);
    panel_->text->setPlainText(widgetText(shownSample_));
    if (!error.empty()) {
        Inform(context, error);
    }
}

// The lambdas hold references to entries of `panel_->fields`, so those entries must stay in place
// as long as the connections live.
void TextsController::connectControls() {
    for (const StyleField& f : panel_->fields) {
        context().keepKeysIn(f.field);
        connect(f.field, &QLineEdit::textEdited, this, [this, &f] { guarded([&] { fieldEdited(f); }); });
        connect(f.spin, &SpinButtons::stepped, this,
                [this, &f](bool up) { guarded([&] { fieldStepped(f, up); }); });
        if (f.box != nullptr) {
            connect(f.box, &QCheckBox::clicked, this, [this, &f](bool on) {
                guarded([&] {
                    texts::SetSwitch(style_, f.control, on);
                    styleChanged(f.control);
                });
            });
        }
    }
    const auto patternChanged = [this] {
        guarded([this] {
            // An unticked box stores -1 whatever the list shows; ticked with the list at 3,
            // `patternIndex` becomes 3.
            style_.patternIndex = panel_->pattern->isChecked() ? panel_->patterns->currentIndex() : -1;
            styleChanged(StyleControl::Pattern);
        });
    };
    connect(panel_->pattern, &QCheckBox::clicked, this, patternChanged);
    connect(panel_->patterns, &QComboBox::activated, this, patternChanged);
    connect(panel_->transparent, &QCheckBox::clicked, this, [this](bool on) {
        guarded([&] {
            style_.transparent = on ? 1 : 0;
            styleChanged(StyleControl::Transparent);
        });
    });
    for (std::size_t i = 0; i < panel_->positions.size(); ++i) {
        // Button i stands for position i - 1: buttons 0, 1, 2 give -1, 0, 1; `showStyle` and
        // `setPosition` use position + 1 the other way.
        connect(panel_->positions[i], &QRadioButton::clicked, this,
                [this, i] { guarded([&] { setPosition(static_cast<int>(i) - 1); }); });
    }
    connect(panel_->sameForAll, &QCheckBox::clicked, this,
            [this](bool on) { guarded([&] { sameForAllClicked(on); }); });
    // The colour shapes are not buttons: a left press on them, caught in `eventFilter`, opens the
    // colour choice.
    panel_->fontColour->installEventFilter(this);
    panel_->borderColour->installEventFilter(this);

    context().keepKeysIn(panel_->text);
    connect(panel_->text, &QPlainTextEdit::textChanged, this, [this] {
        // Text put in by code while `showing_` is set is not stored back into the path.
        if (!showing_) {
            guarded([this] { textEdited(); });
        }
    });
    panel_->text->viewport()->installEventFilter(this);

    for (QPlainTextEdit* memo : freeTexts_->texts) {
        context().keepKeysIn(memo);
    }
    // Free texts are only written to the drawing when the panel signals `left`.
    connect(freeTexts_, &FreeTextsPanel::left, this, [this] { guarded([this] { storeFreeTexts(); }); });
}

// A press on a colour shape is consumed by returning true; a press in the text viewport runs
// `textClicked` and then goes on to the base filter, so the field still receives it.
bool TextsController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == panel_->fontColour) {
            guarded([this] { chooseColour(StyleControl::FontColour); });
            return true;
        }
        if (watched == panel_->borderColour) {
            guarded([this] { chooseColour(StyleControl::BorderColour); });
            return true;
        }
        if (watched == panel_->text->viewport()) {
            // The click goes on to the field, which places its cursor.
            guarded([this] { textClicked(); });
        }
    }
    return Controller::eventFilter(watched, event);
}

void TextsController::drawingCreated(TFEV* drawing) {
    // Each new drawing gets the callback its display uses to get a pattern's picture by index.
    drawing->display().patterns = [](int index) { return texts::PatternPicture(index); };
    // A new window starts from the panel's defaults.
    style_ = drawing::Pol{};
    showStyle();
}

drawing::Tracet* TextsController::currentPaths(int* selected) const {
    // `*selected` is reset first so that every early return leaves it at -1.
    if (selected != nullptr) {
        *selected = -1;
    }
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return nullptr;
    }
    const int layer = drawing->document().currentLayer();
    // An active drawing whose current layer is out of range has no paths.
    if (layer < 0 || layer >= drawing->document().layerCount()) {
        return nullptr;
    }
    drawing::Tracet& paths = drawing->document().doc.layers[static_cast<std::size_t>(layer)].paths;
    if (selected != nullptr) {
        const render::DisplayState& display = drawing->display();
        *selected = texts::TextPathOf(paths, display.currentPath, display.selectedPaths);
    }
    return &paths;
}

void TextsController::followSelection(TFEV* drawing) {
    // Signals for a drawing that is not the active one are ignored.
    if (drawing == nullptr || drawing != context().activeDrawing()) {
        return;
    }
    int selected = -1;
    drawing::Tracet* paths = currentPaths(&selected);
    if (paths == nullptr || selected < 0) {
        return;
    }
    const drawing::Segm& path = (*paths)[static_cast<std::size_t>(selected)];
    // The measured height is the renderer's: it is not a difference to show.
    drawing::Pol shown = path.style;
    shown.measuredHeight = style_.measuredHeight;
    // When styles differ the path's style is taken whole, its measured height included.
    if (shown != style_) {
        style_ = path.style;
        showStyle();
    }
    // A path without a text shows the sample text, which a click empties.
    const std::string shownText = path.text.empty() ? sampleText() : path.text;
    // The field is compared in the joined form used when storing, so a field that already matches
    // is left alone and its cursor stays where it is.
    if (texts::JoinedFieldText(cp1252Of(panel_->text->toPlainText())) != shownText) {
        showing_ = true;
        panel_->text->setPlainText(widgetText(shownText));
        showing_ = false;
    }
}

void TextsController::showStyle() {
    // `QLineEdit::textEdited` is not emitted by `setText`, so the loop below triggers no field
    // handler.
    showing_ = true;
    for (const StyleField& f : panel_->fields) {
        f.field->setText(QString::number(texts::FieldOf(style_, f.control)));
        if (f.box != nullptr) {
            f.box->setChecked(texts::SwitchOf(style_, f.control));
        }
    }
    panel_->pattern->setChecked(style_.patternIndex >= 0);
    // An index of -1 or one beyond the list leaves the list as it was; the tick alone shows that
    // no pattern is set.
    if (style_.patternIndex >= 0 && style_.patternIndex < panel_->patterns->count()) {
        panel_->patterns->setCurrentIndex(style_.patternIndex);
    }
    panel_->transparent->setChecked(style_.transparent == 1);
    // A stored position out of range still picks a button: 5 is clamped to 1 and ticks the third.
    const int position = std::clamp(style_.position, -1, 1);
    panel_->positions[static_cast<std::size_t>(position + 1)]->setChecked(true);
    PaintShape(panel_->fontColour, style_.fontColour);
    PaintShape(panel_->borderColour, style_.borderColour);
    showing_ = false;
}

void TextsController::styleChanged(StyleControl control) {
    int selected = -1;
    drawing::Tracet* paths = currentPaths(&selected);
    // With no drawing, no valid layer or an empty layer, the change stays in `style_` only.
    if (paths == nullptr || paths->empty()) {
        return;
    }
    const int operation =
        texts::ApplyStyleChange(*paths, selected, style_, control, panel_->sameForAll->isChecked());
    if (operation != 0) {
        context().refreshAfterCommand(operation);
    }
}

void TextsController::fieldEdited(const StyleField& f) {
    // `EmptyFieldText` may give a replacement for the typed text; it is put back in the field
    // before the value is read.
    if (const std::optional<std::string> replaced =
            texts::EmptyFieldText(f.control, f.field->text().toStdString())) {
        f.field->setText(QString::fromStdString(*replaced));
    }
    texts::SetField(style_, f.control, texts::FieldValue(f.control, f.field->text().toStdString()));
    styleChanged(f.control);
}

void TextsController::fieldStepped(const StyleField& f, bool up) {
    // The stepped value is computed from the field's text, then written both to the field and to
    // `style_`.
    const int value = texts::SteppedValue(f.control, f.field->text().toStdString(), up);
    f.field->setText(QString::number(value));
    texts::SetField(style_, f.control, value);
    styleChanged(f.control);
}

void TextsController::chooseFont() {
    QFont font(widgetText(style_.fontName));
    // The dialog starts from the working style; the size is at least 1 because `QFont` needs a
    // positive point size.
    font.setPointSize(std::max(1, style_.fontSize));
    const texts::FontFlags flags = texts::FlagsOf(style_.styleCode);
    font.setBold(flags.bold);
    font.setItalic(flags.italic);
    font.setUnderline(flags.underline);
    font.setStrikeOut(flags.strikeOut);
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font, context().window(), action(ActionId::unTX01_po)->text());
    // A cancelled dialog leaves the style unchanged.
    if (!ok) {
        return;
    }
    style_.fontName = cp1252Of(chosen.family());
    // The chosen size passes through `FieldValue` like a typed size.
    style_.fontSize = texts::FieldValue(StyleControl::Size, std::to_string(chosen.pointSize()));
    style_.styleCode =
        texts::StyleCode({chosen.bold(), chosen.italic(), chosen.underline(), chosen.strikeOut()});
    showStyle();
    styleChanged(StyleControl::Font);
}

void TextsController::chooseColour(StyleControl control) {
    const bool font = control == StyleControl::FontColour;
    std::int32_t& colour = font ? style_.fontColour : style_.borderColour;
    // The chooser starts from the current colour; its callback may run more than once and
    // reapplies the colour to the selected path each time.
    context().chooseColour(font ? kFontColourTarget : kBorderColourTarget, colour,
                           [this, control, font](std::int32_t chosen) {
                               guarded([&] {
                                   (font ? style_.fontColour : style_.borderColour) = chosen;
                                   PaintShape(font ? panel_->fontColour : panel_->borderColour, chosen);
                                   int selected = -1;
                                   drawing::Tracet* paths = currentPaths(&selected);
                                   // Without a valid layer the new colour stays in `style_` and on
                                   // the shape only.
                                   if (paths == nullptr) {
                                       return;
                                   }
                                   // The chooser records the step once, when it closes.
                                   if (texts::ApplyStyleChange(*paths, selected, style_, control,
                                                               panel_->sameForAll->isChecked()) != 0) {
                                       context().refreshAfterCommand();
                                   }
                               });
                           });
}

void TextsController::setAlignment(int alignment) {
    // The working style is updated even when there is no path to apply it to.
    style_.alignment = alignment;
    styleChanged(StyleControl::Alignment);
}

void TextsController::setPosition(int position) {
    // `position` must be -1, 0 or 1, since it indexes the buttons at position + 1; both callers
    // keep to that range.
    style_.position = position;
    showing_ = true;
    panel_->positions[static_cast<std::size_t>(position + 1)]->setChecked(true);
    showing_ = false;
    styleChanged(StyleControl::Position);
}

void TextsController::sameForAllClicked(bool checked) {
    drawing::Tracet* paths = currentPaths();
    // Only ticking the box with at least two paths on the layer asks the question; unticking does
    // nothing here.
    if (!checked || paths == nullptr || paths->size() < 2) {
        return;
    }
    const std::string question = context().text(kSameStyleQuestion[0]).toStdString() + "\n" +
                                 context().text(kSameStyleQuestion[1]).toStdString() + "\n" +
                                 context().text(kSameStyleQuestion[2]).toStdString();
    if (!AskYesNo(context(), question)) {
        // A refused question unticks the box again, so it never stays ticked without the style
        // having been spread.
        panel_->sameForAll->setChecked(false);
        return;
    }
    if (const int operation = texts::ApplySameStyleToAll(*paths, style_)) {
        context().refreshAfterCommand(operation);
    }
}

void TextsController::textEdited() {
    int selected = -1;
    drawing::Tracet* paths = currentPaths(&selected);
    if (paths == nullptr) {
        return;
    }
    // The refresh runs only when `PutText` reports that the selected path changed.
    if (texts::PutText(*paths, selected, texts::JoinedFieldText(cp1252Of(panel_->text->toPlainText())))) {
        context().refreshAfterCommand(texts::kTextOperation);
    }
}

void TextsController::textClicked() {
    // Only a field still holding the sample text is emptied by a click.
    if (!texts::IsSampleText(cp1252Of(panel_->text->toPlainText()), sampleText())) {
        return;
    }
    showing_ = true;
    panel_->text->clear();
    showing_ = false;
    // The field is cleared under `showing_`, so the empty text is written to the path here by
    // calling `textEdited` directly.
    textEdited();
}

void TextsController::languageApplied() {
    // A field still holding the sample text shows it in the new language.
    if (texts::IsSampleText(cp1252Of(panel_->text->toPlainText()), shownSample_)) {
        showing_ = true;
        panel_->text->setPlainText(widgetText(sampleText()));
        showing_ = false;
    }
    shownSample_ = sampleText();
}

std::string TextsController::sampleText() const {
    const common::LangStrings& strings = context().lang().strings;
    // Language strings too short to hold the entry give an empty sample.
    return kSampleEntry < static_cast<int>(strings.size()) ? strings[kSampleEntry] : std::string();
}

void TextsController::addToLibrary() {
    const std::string text = texts::JoinedFieldText(cp1252Of(panel_->text->toPlainText()));
    // The question is asked only when `CanAddToLibrary` accepts the text against the sample.
    if (!texts::CanAddToLibrary(text, sampleText()) ||
        !AskYesNo(context(), context().text(kAddQuestionEntry).toStdString())) {
        return;
    }
    // The text stays added even when saving fails; the list then selects the row returned by
    // `add`, and the message is either the confirmation or the save error.
    const int at = library_.add(text);
    std::string error;
    const bool saved = library_.save(&error);
    showLibrary(at);
    Inform(context(), saved ? context().text(kAddedEntry).toStdString() : error);
}

void TextsController::removeFromLibrary() {
    QListWidgetItem* item = panel_->library->currentItem();
    if (item == nullptr || !item->isSelected() ||
        !AskYesNo(context(), context().text(kRemoveQuestionEntry).toStdString())) {
        return;
    }
    // The row is removed and the list refilled with no selection, whether or not the save
    // succeeds.
    library_.remove(panel_->library->row(item));
    std::string error;
    const bool saved = library_.save(&error);
    showLibrary();
    Inform(context(), saved ? context().text(kRemovedEntry).toStdString() : error);
}

void TextsController::useText(const std::string& text, int operation) {
    int selected = -1;
    drawing::Tracet* paths = currentPaths(&selected);
    if (paths == nullptr || paths->empty()) {
        return;
    }
    // The field shows the text without the change handler writing it back; `PutText` below does
    // the writing.
    showing_ = true;
    panel_->text->setPlainText(widgetText(text));
    showing_ = false;
    const bool changed = texts::PutText(*paths, selected, text);
    // The context is refreshed in either case, with the operation only when the path changed,
    // otherwise with 0.
    context().refreshAfterCommand(changed ? operation : 0);
}

void TextsController::showLibrary(int selected) {
    fillList(panel_->library, library_.items(), selected);
}

void TextsController::showMottos() {
    // The sorted copy is kept in `mottos_`, so a list row indexes the same motto when it is used.
    mottos_ = texts::Sorted(context().serverTexts().mottos);
    fillList(panel_->mottos, mottos_, -1);
}

void TextsController::showPage(LayerPage page, bool shown) {
    QStackedWidget* pages = context().parts().layerPages;
    if (shown) {
        // One of the two pages at a time: the other's toggle goes up.
        const ActionId other = page == LayerPage::opMEF2 ? ActionId::unAF08_tx : ActionId::unAF08_mf;
        context().showLayerPage(page);
        action(other)->setChecked(false);
    } else if (pages->currentWidget() == context().layerPage(page)) {
        context().showLayerPage(LayerPage::opLIST2);
    }
}

void TextsController::showFreeTexts(TFEV* drawing) {
    for (std::size_t i = 0; i < freeTexts_->texts.size(); ++i) {
        const QSignalBlocker quiet(freeTexts_->texts[i]);
        // Field i shows the drawing's string i + 1; with no drawing every field is emptied, and
        // the blocker keeps these changes silent.
        freeTexts_->texts[i]->setPlainText(
            drawing != nullptr ? widgetText(drawing->document().doc.strings[i + 1]) : QString());
    }
}

void TextsController::storeFreeTexts() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    drawing::St20& strings = drawing->document().doc.strings;
    bool changed = false;
    for (std::size_t i = 0; i < freeTexts_->texts.size(); ++i) {
        // The drawing file keeps each free text on one line.
        std::string text = texts::JoinedFieldText(cp1252Of(freeTexts_->texts[i]->toPlainText()));
        // The drawing is marked modified only when at least one string actually differs.
        if (strings[i + 1] != text) {
            strings[i + 1] = std::move(text);
            changed = true;
        }
    }
    if (changed) {
        drawing->setModified(true);
    }
}

} // namespace editor
