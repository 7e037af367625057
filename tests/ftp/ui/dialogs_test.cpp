// The Waiting for Host dialog: only the session closes it, its buttons and Escape are answers, and
// its help opens the dialog's own topic.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/waiting_dialog.h"
#include "utility/string_tables.h"
#include "utility/ui/help.h"

namespace keswin::ftp {
namespace {

class WaitingDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ftp_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        RegisterStringTable(kFtpResourceKey, FtpStrings());
    }
    void SetUp() override {
        SetHelpHook([this](const HelpRequest& request) { help_.push_back(request); });
        QObject::connect(&dialog_, &CWaitingDialog::Answered,
                         [this](bool abort) { answers_.push_back(abort); });
        dialog_.SetCount(20);
        dialog_.show();
        QApplication::processEvents();
    }
    void TearDown() override { SetHelpHook({}); }

    QPushButton* Button(QDialogButtonBox::ButtonRole role) {
        auto* box = dialog_.findChild<QDialogButtonBox*>();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == role) return static_cast<QPushButton*>(b);
        return nullptr;
    }

    CWaitingDialog dialog_;
    std::vector<bool> answers_;
    std::vector<HelpRequest> help_;
};

TEST_F(WaitingDialogTest, EveryDismissalIsAnAnswerAndTheDialogStays) {
    Button(QDialogButtonBox::AcceptRole)->click();
    Button(QDialogButtonBox::RejectRole)->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog_, &escape);
    EXPECT_EQ(answers_, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(WaitingDialogTest, HelpOpensTheDialogsTopic) {
    ASSERT_NE(Button(QDialogButtonBox::HelpRole), nullptr);
    Button(QDialogButtonBox::HelpRole)->click();
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_[0].help_file_id, 5119u);
    EXPECT_EQ(help_[0].help_id, 803u);
    EXPECT_TRUE(answers_.empty());
}

}  // namespace
}  // namespace keswin::ftp
