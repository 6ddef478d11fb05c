#pragma once
// The about page (on_Pcode): version, available version and memory figures.

#include <QWidget>

class QLabel;

namespace raster {

class AboutPage : public QWidget {
    Q_OBJECT
public:
    explicit AboutPage(QWidget* parent = nullptr);

    void setFigures(const QString& versionLine, const QString& availableVersion, const QString& physical,
                    const QString& virtualMemory, const QString& load);

signals:
    void closeRequested();

private:
    QLabel* version_ = nullptr;
    QLabel* available_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* free_ = nullptr;
    QLabel* used_ = nullptr;
};

} // namespace raster
