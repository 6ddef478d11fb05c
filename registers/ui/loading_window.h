#pragma once
// The loading window shown while KORVANDEL starts: a rotating text on navy,
// a picture and a bar from 0 to 20 along its bottom edge, animated every
// 50 ms and moved on by the loading steps.

#include "common/widgets/loading_frame.h"

#include <QString>

class QTimer;

namespace registers {

inline constexpr int kLoadingBarMax = 20;
inline constexpr int kLoadingTickMs = 50;

// The animation's state: the bar wraps to 0 when it reaches the end, the
// text turns by one character (its first moves to the end) at each tick.
struct LoadingAnimation {
    QString text = QStringLiteral("Chargement en cours . . . . . . . . ");
    int bar = 0;

    void tick();
    void advance(int steps);
};

class LoadingWindow : public common::LoadingFrame {
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget* parent = nullptr);

    void advance(int steps);
    const LoadingAnimation& animation() const { return animation_; }
    QProgressBar* bar() const { return progressBar(); }

private:
    void tick();
    void showAnimation();

    LoadingAnimation animation_;
    QTimer* timer_;
};

} // namespace registers
