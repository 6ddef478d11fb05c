#include "editor/core/history/undo_history.h"

#include "common/number_text.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "common/parallel_for.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace editor {
namespace {

bool samePieces(const LayerText& a, const LayerText& b) {
    return &a == &b || (a.head == b.head && a.paths == b.paths);
}

// Moves `count` labels one by one from the top of `from` to the top of `to`.
void moveLabels(std::deque<std::string>& from, std::deque<std::string>& to, int count) {
    for (int moved = 0; moved < count && !from.empty(); ++moved) {
        to.push_front(std::move(from.front()));
        from.pop_front();
    }
}

} // namespace

UndoHistory::UndoHistory(common::LangOpNames names, char decimalSeparator)
    : names_(std::move(names)), decimalSeparator_(decimalSeparator), cache_(decimalSeparator) {}

void UndoHistory::Register(int n, const drawing::DrawingDocument& document, const SelectionState& selection) {
    modified_ = true;
    ++k_;
    if (auto label = names_.Find(n)) {
        undoLabels_.push_front(std::move(*label));
    }
    redoLabels_.clear();
    redoEnabled_ = false;
    states_.resize(static_cast<size_t>(k_));

    State state;
    state.layers = cache_.update(document);
    drawing::St20 strings = document.doc.strings;
    strings[0] = std::to_string(document.currentLayer());
    std::string joined = drawing::JoinSt20(strings);
    if (!states_.empty() && *states_.back().documentStrings == joined) {
        state.documentStrings = states_.back().documentStrings;
    } else {
        state.documentStrings = std::make_shared<const std::string>(std::move(joined));
    }
    state.selection = selection;
    states_.push_back(std::move(state));
    refresh();
}

HistoryStep UndoHistory::UndoTo(int i) {
    HistoryStep step;
    const int m = static_cast<int>(undoLabels_.size());
    if (i == m - 1) {
        i = std::max(0, i - 1);
        step.choiceChanged = true;
    }
    if (i >= 0 && i + 1 < m) {
        const int old = k_;
        k_ = std::max(0, m - i - 2);
        if (k_ == old) {
            if (k_ + 1 < stateCount()) {
                redoEnabled_ = true;
            }
        } else {
            moveLabels(undoLabels_, redoLabels_, i + 1);
            redoEnabled_ = true;
            step.restore = true;
            step.state = k_;
        }
    }
    if (undoLabels_.size() == 1) {
        undoEnabled_ = false;
    }
    return step;
}

HistoryStep UndoHistory::RedoTo(int i) {
    HistoryStep step;
    if (i < 0) {
        return step;
    }
    const int old = k_;
    k_ = std::min(k_ + i + 1, stateCount() - 1);
    if (k_ != old) {
        moveLabels(redoLabels_, undoLabels_, i + 1);
        step.restore = true;
        step.state = k_;
    }
    redoEnabled_ = !redoLabels_.empty();
    return step;
}

SelectionState UndoHistory::Restore(int state, drawing::DrawingDocument& document,
                                    const RestoreOptions& options) {
    const State& stored = states_.at(state);
    try {
        // A layer whose text is already the state's keeps its objects (and the
        // renderer's pictures of it); the other layers are read from the
        // state, each on its own, side by side.
        const std::vector<SharedLayerText> current = cache_.update(document);
        std::vector<size_t> toRead;
        for (size_t i = 0; i < stored.layers.size(); ++i) {
            if (i >= current.size() || !samePieces(*current[i], *stored.layers[i])) {
                toRead.push_back(i);
            }
        }
        drawing::ReadOptions readOptions;
        readOptions.view = document.view;
        // The text was written from memory: its points are where the drawing holds them.
        readOptions.applyLayerOffsets = false;
        std::vector<drawing::ReadResult> reads(toRead.size());
        common::ParallelFor(toRead.size(), [&](size_t r) {
            std::string text = "8";
            stored.layers[toRead[r]]->appendTo(text);
            reads[r] = drawing::ReadDocumentText(text, readOptions);
        });

        // The state's layers in order, each kept or read; a layer that failed
        // to read ends the drawing there, without the document strings, as
        // reading the state's whole text would.
        drawing::ReadResult read;
        bool complete = true;
        size_t nextRead = 0;
        for (size_t i = 0; i < stored.layers.size() && complete; ++i) {
            if (nextRead < toRead.size() && toRead[nextRead] == i) {
                drawing::ReadResult& layerRead = reads[nextRead++];
                std::move(layerRead.doc.layers.begin(), layerRead.doc.layers.end(),
                          std::back_inserter(read.doc.layers));
                complete = layerRead.complete;
            } else {
                drawing::Calq layer = std::move(document.doc.layers[i]);
                // As reading the layer's head would give them.
                layer.s[drawing::kSettingsText] = drawing::JoinSt20(document.settings[i]);
                layer.s[drawing::kClicksText] =
                    drawing::WriteClicksText(document.clicks[i], decimalSeparator_);
                read.doc.layers.push_back(std::move(layer));
            }
        }
        if (complete) {
            read.doc.strings = drawing::ReadDocumentStrings(*stored.documentStrings);
        }
        const auto storedLayer = common::ParseInt32(read.doc.strings[0]);

        document.doc.layers.clear();
        document.settings.clear();
        document.clicks.clear();
        std::function<bool(const std::string&)> exists = options.fileExists;
        if (!exists) {
            exists = [](const std::string& name) {
                std::error_code error;
                return std::filesystem::exists(name, error);
            };
        }
        document.take(std::move(read), drawing::TakeMode::OwnDrawing, options.preferences, exists);
        if (storedLayer && *storedLayer >= 0 && *storedLayer < document.layerCount()) {
            document.setCurrentLayer(*storedLayer);
        }
        // The restored drawing is what the next step compares with; pieces
        // equal to the state's share them.
        cache_.update(document, &stored.layers);
    } catch (const std::exception&) {
        // The drawing stays as far as it was rebuilt; the next step compares
        // with it from scratch.
        cache_.clear();
    }
    modified_ = true;
    refresh();
    return stored.selection;
}

void UndoHistory::Clear() {
    cache_.clear();
    states_.clear();
    k_ = -1;
    undoLabels_.clear();
    redoLabels_.clear();
    undoEnabled_ = false;
    redoEnabled_ = false;
}

std::string UndoHistory::StateText(int state) const {
    const State& stored = states_.at(state);
    size_t size = 2 + stored.documentStrings->size();
    for (const SharedLayerText& layer : stored.layers) {
        size += layer->size();
    }
    std::string text;
    text.reserve(size);
    text += '8';
    for (const SharedLayerText& layer : stored.layers) {
        layer->appendTo(text);
    }
    text += '#';
    text += *stored.documentStrings;
    return text;
}

void UndoHistory::refresh() {
    if (k_ > 0) {
        undoEnabled_ = true;
    }
}

} // namespace editor
