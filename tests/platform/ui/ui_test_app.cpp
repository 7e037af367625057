/*
 * Sets up one offscreen Qt application with its message loop and pump for the whole test program,
 * and hands the loop to the tests through UiLoop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/ui/qt_message_pump.h"
#include "ui_test_app.h"

namespace keswin::testing {

namespace {

std::unique_ptr<QApplication> g_app;
std::unique_ptr<MessageLoop> g_loop;
std::unique_ptr<ui::QtMessagePump> g_pump;

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because QApplication needs these to stay valid for its whole life.
        static int argc = 1;
        static char name[] = "platform_ui_tests";
        static char* argv[] = {name, nullptr};
        g_app = std::make_unique<QApplication>(argc, argv);
        g_loop = std::make_unique<MessageLoop>();
        g_pump = std::make_unique<ui::QtMessagePump>(*g_loop);
    }
    void TearDown() override {
        // Taken down in reverse order of construction, since the pump refers to the loop.
        g_pump.reset();
        g_loop.reset();
        g_app.reset();
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Valid only between SetUp and TearDown of the environment.
MessageLoop& UiLoop() {
    return *g_loop;
}

}  // namespace keswin::testing
