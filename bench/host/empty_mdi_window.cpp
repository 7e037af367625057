// The smallest Qt MDI program: a main window with an MDI area, shown, then it quits. bench/run
// times it from start to "shown" and reads its peak memory, as the baseline for the program.
// It also prints the caret's blink period, which the idle-wake-up figure counts as visible.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <cstdio>

namespace {

/// A main window that reports the first time it is shown and then ends the program.
class EmptyMdiWindow final : public QMainWindow {
public:
    EmptyMdiWindow() { setCentralWidget(new QMdiArea(this)); }

protected:
    void showEvent(QShowEvent* event) override {
        QMainWindow::showEvent(event);
        if (reported_) return;
        reported_ = true;
        std::printf("shown\n");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("cursor-flash-ms %d\n", QApplication::cursorFlashTime());
    EmptyMdiWindow window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
