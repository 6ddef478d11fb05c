#pragma once
// The layers panel of the page opCALK: the layer options (pn_OptCQ) above the
// scroll box of the layer rows, one LayerRowWidget per layer, the top layer
// first. The panel only shows; the layers controller connects the rows'
// signals when they are made and rebuilds them after every refresh.

#include "editor/core/layers/layer_rows.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QScrollArea;

namespace editor {

class LayerRowWidget;

class LayersPanel : public QWidget {
    Q_OBJECT
public:
    // `rowMade` is called once for every new row widget.
    LayersPanel(QWidget* parent, std::function<void(LayerRowWidget*)> rowMade);

    // The options of pn_OptCQ.
    QCheckBox* allLayers() const { return allLayers_; }         // tsxc_ckCtss
    QCheckBox* associatedLayers() const { return associated_; } // tsxc_ckCass
    QCheckBox* wholeCentring() const { return wholeCentring_; } // tsxc_ckCens
    QCheckBox* intoCurrent() const { return intoCurrent_; }     // tsxc_ckCsel
    QCheckBox* mergeOnNew() const { return mergeOnNew_; }       // tsxc_ckFusi
    QCheckBox* autoCentring() const { return autoCentring_; }   // tsxc_ckCaut

    // Shows `rows`: a row widget per row (kept from the last rebuild where it
    // can be), the scroll range of the list, back at its top.
    void showRows(const LayerRows& rows);
    // The row of `layer`, nullptr when none.
    LayerRowWidget* rowOf(int layer) const;
    const std::vector<LayerRowWidget*>& rows() const { return rows_; }
    QScrollArea* scrollBox() const { return scroll_; }

private:
    std::function<void(LayerRowWidget*)> rowMade_;
    QCheckBox* allLayers_ = nullptr;
    QCheckBox* associated_ = nullptr;
    QCheckBox* wholeCentring_ = nullptr;
    QCheckBox* intoCurrent_ = nullptr;
    QCheckBox* mergeOnNew_ = nullptr;
    QCheckBox* autoCentring_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    std::vector<LayerRowWidget*> rows_;
};

} // namespace editor
