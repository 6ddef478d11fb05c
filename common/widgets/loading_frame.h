#pragma once
// The frame of the loading windows shown while a program starts: a window of
// fixed size holding a picture, one centred line of text and a bar without
// text, one above the other. What the line and the bar show is the
// program's own.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace common {

class LoadingFrame : public QWidget {
    Q_OBJECT
public:
    LoadingFrame(const QString& caption, const QPixmap& picture, int barMaximum, QWidget* parent = nullptr);

protected:
    QLabel* line() const { return line_; }
    QProgressBar* progressBar() const { return bar_; }

private:
    QLabel* line_;
    QProgressBar* bar_;
};

} // namespace common
