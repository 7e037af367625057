// The FTP session's small dialogs. Waiting for Host: only the session closes it, its buttons and
// Escape are answers, and its help opens the dialog's own topic. Confirmation, Change Folder and
// Rename: what they give back, what they let the person change, and the topic their Help opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "ftp/ui/change_folder_dialog.h"
#include "ftp/ui/confirmation_dialog.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/rename_file_dialog.h"
#include "ftp/ui/waiting_dialog.h"
#include "ftp_ui_app.h"
#include "utility/string_tables.h"
#include "utility/ui/help.h"

namespace keswin::ftp {
namespace {

// Each test gets one Waiting for Host dialog that is already on the screen. The help hook and the
// Answered signal append to vectors of the fixture, so a test clicks first and then reads help_
// and answers_ in the order in which the dialog reported.
class WaitingDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keswin::testing::StartFtpUi(); }
    void SetUp() override {
        // The hook captures this fixture, so TearDown has to clear it; otherwise a later help
        // request would write into a vector that no longer exists.
        SetHelpHook([this](const HelpRequest& request) { help_.push_back(request); });
        QObject::connect(&dialog_, &CWaitingDialog::Answered,
                         [this](bool abort) { answers_.push_back(abort); });
        dialog_.SetCount(20);
        dialog_.show();
        QApplication::processEvents();
    }
    void TearDown() override { SetHelpHook({}); }

    // The lookup goes by role and not by caption, so it does not depend on the language of the
    // texts. It returns null when no button has the role. The cast relies on QDialogButtonBox
    // making push buttons.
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
    // sendEvent delivers the key before it returns, so the third answer is in the vector when the
    // next line reads it. Accept gives true, Cancel and Escape give false: {true, false, false}.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog_, &escape);
    EXPECT_EQ(answers_, (std::vector<bool>{true, false, false}));
    // A plain QDialog hides itself on Escape. That it is still visible after all three shows that
    // the dialog turned the key into an answer instead.
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(WaitingDialogTest, HelpOpensTheDialogsTopic) {
    // The assertion ends the test here when there is no Help button, before the next line would
    // use a null pointer.
    ASSERT_NE(Button(QDialogButtonBox::HelpRole), nullptr);
    Button(QDialogButtonBox::HelpRole)->click();
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_[0].help_file_id, 5119u);
    EXPECT_EQ(help_[0].help_id, 803u);
    // Asking for help must not count as a decision, so no Answered signal may have come.
    EXPECT_TRUE(answers_.empty());
}

// The same lookup by role for dialogs that a test makes on its own stack. It too returns null for
// a role that no button has, and it needs a dialog that holds a button box.
QPushButton* RoleButton(QDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == role) return static_cast<QPushButton*>(b);
    return nullptr;
}

/// The same set-up without a Waiting for Host dialog on the screen.
class PromptDialogTest : public WaitingDialogTest {
protected:
    // The base SetUp is left out on purpose: dialog_ still exists as a member but is never shown.
    // The inherited TearDown still clears the hook set here.
    void SetUp() override {
        SetHelpHook([this](const HelpRequest& request) { help_.push_back(request); });
    }
    // The events are processed before returning, so that visibility and focus have settled when a
    // test looks at them.
    static void Show(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
};

TEST_F(PromptDialogTest, ConfirmationStoresItsFiveAnswersOnOkOnlyAndKeepsTheHiddenOne) {
    CFTPOption options;
    // The four visible options start mixed, two false and two true, so an answer written to the
    // wrong option has a chance to show.
    options.confirm_transfer = false;
    options.confirm_overwrite = true;
    options.confirm_rename = true;
    options.confirm_remove_dir = false;
    options.confirm_delete = true;
    // Boxes are found by caption, mnemonic included. Two boxes with the same caption would share
    // one entry, so the count of five below also proves that the captions differ.
    const auto boxes = [](QDialog& dialog) {
        std::map<QString, QCheckBox*> by_text;
        for (auto* box : dialog.findChildren<QCheckBox*>()) by_text[box->text()] = box;
        return by_text;
    };
    // Cancel goes first and must leave the options untouched, so the OK round starts from the same
    // values with a new dialog.
    for (const bool ok : {false, true}) {
        CConfirmationDialog dialog(options);
        Show(dialog);
        auto found = boxes(dialog);
        ASSERT_EQ(found.size(), 5u);
        EXPECT_FALSE(found[QStringLiteral("Re&naming files")]->isVisible());
        EXPECT_TRUE(found[QStringLiteral("&Replacing existing files")]->isChecked());
        // Each visible box is flipped. The hidden one for renaming is left as loaded, which is why
        // confirm_rename must read true in both rounds.
        for (auto& [text, box] : found)
            if (box->isVisible()) box->toggle();
        RoleButton(dialog, ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole)->click();
        // Options that started false equal ok, and those that started true equal its opposite. For
        // example confirm_transfer stays false after Cancel and is flipped to true by OK.
        EXPECT_EQ(options.confirm_transfer, ok);
        EXPECT_EQ(options.confirm_overwrite, !ok);
        EXPECT_TRUE(options.confirm_rename);
        EXPECT_EQ(options.confirm_remove_dir, ok);
        EXPECT_EQ(options.confirm_delete, !ok);
        if (ok) break;
    }
}

TEST_F(PromptDialogTest, FolderPromptOffersTheHostSideOnlyWhenItIsAllowed) {
    // Only the third constructor argument changes. The second stays true in both rounds, yet
    // Host() has to be false when the host side is not allowed.
    for (const bool allowed : {false, true}) {
        CChangeFolderDialog dialog(QStringLiteral("Change Folder"), true, allowed,
                                   CChangeFolderDialog::kChangeFolderHelpTopic);
        Show(dialog);
        QRadioButton* host = nullptr;
        for (auto* radio : dialog.findChildren<QRadioButton*>())
            if (radio->text() == QStringLiteral("&Host")) host = radio;
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->isEnabled(), allowed);
        EXPECT_EQ(dialog.Host(), allowed);
        dialog.findChild<QLineEdit*>()->setText(QStringLiteral("pub"));
        EXPECT_EQ(dialog.Folder(), QStringLiteral("pub"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Folder"));
    }
}

TEST_F(PromptDialogTest, RenameGivesTheNewNameAloneWhenOnlyThatMayChange) {
    {
        CRenameFileDialog dialog(QStringLiteral("Transfer File"), QStringLiteral("a.txt"),
                                 QStringLiteral("a.txt"), true);
        Show(dialog);
        // The first edit holds the present name and the second the new one; the checks below rely
        // on that order.
        const auto edits = dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        EXPECT_FALSE(edits[0]->isEnabled());
        // focusWidget() of the dialog names the child that holds or would get the focus. With the
        // first edit disabled it has to be the second.
        EXPECT_EQ(dialog.focusWidget(), edits[1]);
        // The whole suggestion is selected, so that the first key typed replaces it.
        EXPECT_EQ(edits[1]->selectedText(), QStringLiteral("a.txt"));
        edits[1]->setText(QStringLiteral("b.txt"));
        EXPECT_EQ(dialog.NewName(), QStringLiteral("b.txt"));
        EXPECT_EQ(dialog.Name(), QStringLiteral("a.txt"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transfer File"));
    }
    // With an empty title the dialog falls back to its own, "Rename File". The last argument false
    // leaves the first edit open to change, so the focus starts there.
    CRenameFileDialog empty({}, {}, {}, false);
    Show(empty);
    EXPECT_EQ(empty.focusWidget(), empty.findChildren<QLineEdit*>()[0]);
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("Rename File"));
}

TEST_F(PromptDialogTest, HelpOpensEachDialogsTopic) {
    CFTPOption options;
    CConfirmationDialog confirmation(options);
    CRenameFileDialog rename(QStringLiteral("Rename Host File"), QStringLiteral("a"), QStringLiteral("a"),
                             false);
    CChangeFolderDialog change(QStringLiteral("Change Folder"), false, true,
                               CChangeFolderDialog::kChangeFolderHelpTopic);
    CChangeFolderDialog create(QStringLiteral("Create Folder"), false, true,
                               CChangeFolderDialog::kCreateFolderHelpTopic);
    // The last two cases are the same class with different topics passed to the constructor, 802
    // and 816, so they show that the argument and not the class decides.
    const std::pair<QDialog*, unsigned> cases[] = {
        {&confirmation, 818u}, {&rename, 814u}, {&change, 802u}, {&create, 816u}};
    for (const auto& [dialog, topic] : cases) {
        // Without this the count of one below would fail from the second dialog on, because the
        // hook keeps appending.
        help_.clear();
        Show(*dialog);
        RoleButton(*dialog, QDialogButtonBox::HelpRole)->click();
        ASSERT_EQ(help_.size(), 1u) << topic;
        EXPECT_EQ(help_[0].help_file_id, 5119u);
        EXPECT_EQ(help_[0].help_id, topic);
        EXPECT_TRUE(dialog->isVisible());
    }
}

}  // namespace
}  // namespace keswin::ftp
