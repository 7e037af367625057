// Shows one view and prints each key message it gets as one line:
// kind virtual-key scan-code extended left/right modifiers character.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "platform/ui/qt_message_pump.h"
#include "platform/ui/view.h"

namespace {

class ProbeView final : public keswin::ui::View {
public:
    ProbeView() : View(nullptr) { setWindowTitle(QStringLiteral("key probe")); }
    bool OnKeyMessage(keswin::KeyMessage& m) override {
        // Indexed by the message kind, so the order must match that of the enumeration.
        static const char* kinds[] = {"down", "up", "char", "sysdown", "sysup", "syschar"};
        std::printf(
            "%s vk=%02X scan=%02X ext=%d lctrl=%d rctrl=%d lalt=%d ralt=%d lshift=%d rshift=%d ch=%02X\n",
            kinds[static_cast<int>(m.kind)], m.virtual_key, m.scan_code, m.extended ? 1 : 0,
            m.modifiers.left_ctrl, m.modifiers.right_ctrl, m.modifiers.left_alt, m.modifiers.right_alt,
            m.modifiers.left_shift, m.modifiers.right_shift, m.character);
        // Flushed line by line, so a program reading through a pipe gets each key at once.
        std::fflush(stdout);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    keswin::MessageLoop loop;
    // Built after the application and the loop it refers to, and destroyed before them.
    keswin::ui::QtMessagePump pump(loop);
    ProbeView view;
    view.resize(200, 100);
    view.show();
    view.activateWindow();
    view.setFocus();
    // Tells a reader that the view has been shown and has asked for the focus.
    std::printf("ready\n");
    std::fflush(stdout);
    // Ends the probe by itself after 20 seconds.
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return app.exec();
}
