#pragma once
// The loading window of S_QUAERO: a picture, one message line and a bar from
// 0 to 30. Each step shows its message followed by " ... ", moves the bar on
// by one and repaints at once. Its caption is the table's entry 2.

#include "common/widgets/loading_frame.h"

#include <QString>

namespace search::ui {

inline constexpr int kLoadingSteps = 30;

class SquaeroLoadingWindow : public common::LoadingFrame {
    Q_OBJECT
public:
    explicit SquaeroLoadingWindow(const QString& caption, QWidget* parent = nullptr);

    void step(const QString& message);
    QString message() const;
    int position() const;
};

} // namespace search::ui
