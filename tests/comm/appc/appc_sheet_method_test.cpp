// The APPC method's settings sheet as the method runs it: what OK leaves in the method.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <fstream>

#include "comm/support/method_session.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace keswin::appc {
namespace {

using comm::testing::MethodSession;

// Opens the APPC method in a session, works its modal settings sheet from a timer and checks the
// description the method gives afterwards. RunSheet starts the timer before ShowProperties blocks;
// ticks delivered inside the modal loop then choose a radio button, fill the edits and press OK.
// One session goes from the alias in its settings to a typed NETID and LU name, then to the
// default partner, so later runs start from what earlier ones left. The QApplication the sheet
// needs comes from a test environment that is set up before the tests.
constexpr Guid kAppcClass = MakeGuid("{00843FF2-5FFE-11D0-8198-080009E6E3C0}");

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive it; hence the
        // statics rather than locals.
        static int argc = 1;
        static char name[] = "appc_sheet_method_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

/// Runs the method's sheet, choosing the radio button with `choice` as its text and pressing OK.
int RunSheet(MethodSession& session, const QString& choice, const QString& net_id = {},
             const QString& lu = {}) {
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The module has its own copy of the sheet's class: it is found by name.
        auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A tick that comes before the sheet is the active modal window does nothing, and the next
        // one, 10 ms later, tries again.
        if (!sheet || sheet->objectName() != "AppcSettingsSheet") return;
        for (auto* radio : sheet->findChildren<QRadioButton*>()) {
            if (radio->text().remove('&') == choice) radio->setChecked(true);
        }
        const auto edits = sheet->findChildren<QLineEdit*>();
        // The edits are told apart by child order: the first takes the NETID, the second the LU
        // name. An empty argument leaves its field as it was.
        if (!net_id.isEmpty()) edits[0]->setText(net_id);
        if (!lu.isEmpty()) edits[1]->setText(lu);
        for (auto* button : sheet->findChildren<QPushButton*>()) {
            if (button->text() == "OK") button->click();
        }
    });
    timer.start();
    return session.method->ShowProperties(0);
}

TEST(AppcSheetMethod, OkNamesThePartnerInTheDescription) {
    keswin::testing::TempHome home;
    MessageLoop loop;
    MethodSession session{loop, kAppcClass, "Quorran", "Microsoft SNA Server 5250"};
    ASSERT_TRUE(session.Open(7, {{"RemoteLUIndex", "1"}, {"RemoteLUAlias", "AS400"}}));
    EXPECT_STREQ(session.method->GetDescriptionText(), "AS400");
    ASSERT_EQ(RunSheet(session, "Specify NETID and LU name", "NETA", "HOSTLU"), 1);
    EXPECT_STREQ(session.method->GetDescriptionText(), "NETA.HOSTLU");
    ASSERT_EQ(RunSheet(session, "Use default"), 1);
    EXPECT_STREQ(session.method->GetDescriptionText(), "default remote LU");
}

}  // namespace
}  // namespace keswin::appc
