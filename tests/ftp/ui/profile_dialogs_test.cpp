// The Logon and Host Properties dialogs over a host list: what a profile looks like when it is
// loaded, deleted, stored or refused, and when the options count as changed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ftp/listing/host_types.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/host_properties_dialog.h"
#include "ftp/ui/logon_dialog.h"
#include "ftp_ui_app.h"
#include "utility/message_box.h"
#include "utility/string_tables.h"
#include "utility/ui/help.h"

namespace keswin::ftp {
namespace {

// Types into an edit as the user would, so that it reports the edit.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Each character arrives as a key press that carries only its text. QLineEdit then emits
    // textEdited, which setText() does not, so code that reacts only to the user's typing runs
    // here.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// Each test works on a host list of its own, which the dialogs reach through request_. Message
// boxes and help requests are caught by hooks and recorded, so no test waits for a person, and a
// test can count the questions that were asked.
class ProfileDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keswin::testing::StartFtpUi(); }
    void SetUp() override {
        // Whatever box comes up is answered Yes at once. A deletion therefore goes ahead, and a
        // refusal is noticed only by its entry in boxes_.
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            boxes_.push_back(box.text);
            return IDYES;
        });
        SetHelpHook([this](const HelpRequest& request) { help_.push_back(request); });
        // The request holds a plain pointer. hosts_ is declared before request_ and so outlives
        // it.
        request_.hosts = &hosts_;
    }
    void TearDown() override {
        // Both hooks capture this fixture and must be gone before it is.
        SetMessageBoxHook({});
        SetHelpHook({});
    }

    // The text has to match exactly, mnemonic included, so callers pass what dialog.Text() gives.
    // The result is null when no button carries it.
    static QPushButton* ButtonNamed(QDialog& dialog, const QString& text) {
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }

    /// The logon dialog's edits, in the order of the form: host, user, password, account, local
    /// folder, host folder.
    static QList<QLineEdit*> Edits(CLogonDialog& dialog) {
        // Only direct children count. The editable profile box has a line edit inside it, which a
        // full search would also return, shifting the indices the tests use.
        return dialog.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }

    CHostList hosts_;
    LogonRequest request_;
    std::vector<std::string> boxes_;
    std::vector<HelpRequest> help_;
};

TEST_F(ProfileDialogsTest, LogonDeletesTheStoredProfileThatATypedNameStandsFor) {
    // The fields used here are profile name, host name and user name; the empty ones after them
    // include the password and the folders.
    hosts_.InsertOrUpdate({"Alpha", "alpha.example", "ann", "", "", "", "", {}});
    hosts_.InsertOrUpdate({"Beta", "beta.example", "bob", "", "", "", "", {}});
    CLogonDialog dialog(request_);
    dialog.show();
    auto* profile = dialog.findChild<QComboBox*>();
    profile->setEditText(QStringLiteral("alpha"));  // loads "Alpha"
    ButtonNamed(dialog, dialog.Text(kDlgDeleteProfile))->click();
    ASSERT_EQ(boxes_.size(), 1u);
    // The question names the profile as it is stored, "Alpha", not as it was typed, "alpha".
    EXPECT_NE(boxes_[0].find("\"Alpha\""), std::string::npos);
    ASSERT_EQ(hosts_.Entries().size(), 1u);
    EXPECT_EQ(hosts_.Entries().front().profile_name, "Beta");
    EXPECT_EQ(profile->count(), 1);
    // After the deletion the dialog moves on to the profile that remains and loads its fields, so
    // the next click on the button deletes Beta.
    EXPECT_EQ(Edits(dialog)[0]->text(), QStringLiteral("beta.example"));
    // The last one goes too: the button goes grey and the fields are empty.
    ButtonNamed(dialog, dialog.Text(kDlgDeleteProfile))->click();
    EXPECT_TRUE(hosts_.Entries().empty());
    EXPECT_FALSE(ButtonNamed(dialog, dialog.Text(kDlgDeleteProfile))->isEnabled());
    EXPECT_TRUE(Edits(dialog)[0]->text().isEmpty());
}

TEST_F(ProfileDialogsTest, LogonOpensAtTheFirstProfileWhenTheDefaultHostIsGone) {
    hosts_.InsertOrUpdate({"alpha", "alpha.example", "ann", "", "", "", "", {}});
    // No entry has this name, so the dialog has to fall back to the first profile instead of
    // opening empty.
    hosts_.default_host = "removed";
    CLogonDialog dialog(request_);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), QStringLiteral("alpha"));
    EXPECT_EQ(Edits(dialog)[0]->text(), QStringLiteral("alpha.example"));
}

TEST_F(ProfileDialogsTest, LogonOpensOnceAtTheHostTheInstallationNames) {
    hosts_.InsertOrUpdate({"alpha", "alpha.example", "ann", "", "", "", "", {}});
    // This entry is a trap for the second case: its profile name equals the wanted host, but its
    // host name is beta.example.
    hosts_.InsertOrUpdate({"other.example", "beta.example", "bob", "", "", "", "", {}});
    struct Case {
        const char* host;
        const char* profile;
        const char* host_name;
        const char* user;
    };
    // The first host matches alpha.example regardless of case and loads that profile with its
    // user. For the second no entry has that host name, so the name itself fills both the profile
    // and the host field, and the user stays empty instead of becoming bob.
    for (const auto& c : std::vector<Case>{{"ALPHA.example", "alpha", "alpha.example", "ann"},
                                           // A profile of that name for another host is not it.
                                           {"other.example", "other.example", "other.example", ""}}) {
        SCOPED_TRACE(c.host);
        hosts_.preselect_once = c.host;
        CLogonDialog dialog(request_);
        dialog.show();
        EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), QString::fromUtf8(c.profile));
        EXPECT_EQ(Edits(dialog)[0]->text(), QString::fromUtf8(c.host_name));
        EXPECT_EQ(Edits(dialog)[1]->text(), QString::fromUtf8(c.user));
        // The wish is used up by one dialog, which is why each round sets it again before making
        // its own.
        EXPECT_TRUE(hosts_.preselect_once.empty());
    }
}

TEST_F(ProfileDialogsTest, LogonStoresWhatTheRecordCanHoldAndRefusesTheRest) {
    struct Case {
        const char* what;
        QString user, password, host_folder;
        bool stored;
        std::size_t boxes;
    };
    // A slash and 99 letters make 100 characters, which the dialog has to refuse as too long.
    const QString long_folder = "/" + QString(99, QLatin1Char('f'));
    // A comma is accepted in the password of "pat" but refused in that of "anonymous", so the user
    // name decides as well as the text. Each refusal brings exactly one message box.
    for (const auto& c : std::vector<Case>{
             {"a comma in a scrambled password", "pat", "pa,ss", "/pub", true, 0},
             {"a comma in an anonymous password", "anonymous", "me,you@example.com", "/pub", false, 1},
             {"a comma in the host folder", "pat", "pw", "/a,b", false, 1},
             {"a host folder longer than a field", "pat", "pw", long_folder, false, 1}}) {
        SCOPED_TRACE(c.what);
        // A fresh list for each case keeps a "work" profile stored by one case from being found in
        // the next. It is declared before the dialog, so it is still there when the dialog goes,
        // and request_ has to be pointed at it anew each time.
        CHostList hosts;
        boxes_.clear();
        request_.hosts = &hosts;
        CLogonDialog dialog(request_);
        dialog.show();
        auto edits = Edits(dialog);
        dialog.findChild<QComboBox*>()->setEditText(QStringLiteral("work"));
        edits[0]->setText(QStringLiteral("ftp.example"));
        edits[1]->setText(c.user);
        edits[2]->setText(c.password);
        edits[5]->setText(c.host_folder);
        // The call goes through the base class, where accept() is a public virtual slot, so the
        // dialog's own handling runs whatever access its override has.
        static_cast<QDialog&>(dialog).accept();
        EXPECT_EQ(boxes_.size(), c.boxes);
        // A refusal leaves the result at its initial value, which is not Accepted, so one
        // comparison covers both outcomes.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.stored);
        ASSERT_EQ(hosts.Find("work") != nullptr, c.stored);
        if (c.stored) {
            // What was stored reads back from its record as it was typed.
            auto reread = CHostList::ParseRecord(CHostList::FormatRecord(*hosts.Find("work")));
            EXPECT_EQ(reread.password, c.password.toStdString());
        }
    }
}

TEST_F(ProfileDialogsTest, LogonWithOnlyAHostNameMakesAProfileOfThatName) {
    CLogonDialog dialog(request_);
    dialog.show();
    auto edits = Edits(dialog);
    // The profile name is left empty on purpose; only the host name is given.
    edits[0]->setText(QStringLiteral("ftp.example"));
    // The first attempt must fail with one message and store nothing. The second uses the same
    // dialog, which proves that a refusal leaves it usable.
    static_cast<QDialog&>(dialog).accept();
    ASSERT_EQ(boxes_.size(), 1u);  // no user name yet: the dialog stays
    EXPECT_TRUE(hosts_.Entries().empty());
    edits[1]->setText(QStringLiteral("pat"));
    static_cast<QDialog&>(dialog).accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(hosts_.Find("ftp.example"), nullptr);
    EXPECT_EQ(hosts_.Find("ftp.example")->host_name, "ftp.example");
    // The chosen entry is handed back through the request, with the host name standing in for the
    // missing profile name.
    EXPECT_EQ(request_.chosen.profile_name, "ftp.example");
}

TEST_F(ProfileDialogsTest, LogonEmptiesALoadedPasswordOnceWhenTheUserChanges) {
    hosts_.InsertOrUpdate({"work", "ftp.example", "pat", "secret", "", "", "", {}});
    CLogonDialog dialog(request_);
    dialog.show();
    auto edits = Edits(dialog);
    // The stored password has to be in the field first, or finding it empty later would prove
    // nothing.
    ASSERT_EQ(edits[2]->text(), QStringLiteral("secret"));
    edits[1]->setFocus();
    // Going to the end without marking drops any selection, so the typed character is added: "pat"
    // becomes "patx".
    edits[1]->end(false);
    TypeInto(edits[1], QStringLiteral("x"));
    EXPECT_TRUE(edits[2]->text().isEmpty());
    edits[2]->setText(QStringLiteral("new"));
    // This second change of the user must leave the password alone: the one loaded from the
    // profile is already gone, and "new" was put in by hand.
    TypeInto(edits[1], QStringLiteral("y"));
    EXPECT_EQ(edits[2]->text(), QStringLiteral("new"));
}

TEST_F(ProfileDialogsTest, LogonHelpOpensItsTopic) {
    CLogonDialog dialog(request_);
    dialog.show();
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QAbstractButton* help = nullptr;
    for (auto* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::HelpRole) help = b;
    // Ends the test when the box has no Help button, before the click would use a null pointer.
    ASSERT_NE(help, nullptr);
    help->click();
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_[0].help_file_id, 5119u);
    EXPECT_EQ(help_[0].help_id, 800u);
}

TEST_F(ProfileDialogsTest, LogonLoadsAnAnonymousProfileWithTheAnonymousAddress) {
    // The profile itself has an empty password. The field must show the address kept for the whole
    // list instead, and in readable form, as the echo mode below checks.
    hosts_.anonymous_password = "me@example.com";
    hosts_.InsertOrUpdate({"pub", "pub.example", "anonymous", "", "", "", "", {}});
    CLogonDialog dialog(request_);
    dialog.show();
    EXPECT_EQ(Edits(dialog)[2]->text(), QStringLiteral("me@example.com"));
    EXPECT_EQ(Edits(dialog)[2]->echoMode(), QLineEdit::Normal);
}

class HostPropertiesTest : public ProfileDialogsTest {
protected:
    struct Controls {
        QCheckBox *translate, *detect;
        QComboBox* type;
    };
    static Controls Find(CHostPropertiesDialog& dialog) {
        // The members start as null, so a box whose caption is not found stays null and does not
        // hold a stray pointer.
        Controls c{};
        for (auto* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == dialog.Text(kDlgTranslate)) c.translate = box;
            if (box->text() == dialog.Text(kDlgDetermineAuto)) c.detect = box;
        }
        c.type = dialog.findChild<QComboBox*>();
        return c;
    }
};

TEST_F(HostPropertiesTest, OkWithoutChangesIsNoChangeEvenBesideADetectedType) {
    CHostOption options;
    options.host_type = 8;  // what detection found and the session stored; detection stays on
    const CHostOption before = options;
    // The last argument tells whether there is something to translate with: false leaves the
    // Translate box disabled here, and true enables it in the next test.
    CHostPropertiesDialog dialog(options, QStringLiteral("work"), false);
    dialog.show();
    auto c = Find(dialog);
    EXPECT_TRUE(c.detect->isChecked());
    EXPECT_EQ(c.type->currentIndex(), 8);
    EXPECT_FALSE(c.translate->isEnabled());  // nothing to translate with
    static_cast<QDialog&>(dialog).accept();
    // Detection is checked and a type is shown at the same time. Pressing OK must not take that
    // for a choice by the user: the stored 8 and the detection flag both stay.
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(options, before);
}

TEST_F(HostPropertiesTest, ChoosingATypeClearsDetectionAndCheckingItAgainForgetsTheType) {
    CHostOption options;
    CHostPropertiesDialog dialog(options, QStringLiteral("work"), true);
    dialog.show();
    auto c = Find(dialog);
    EXPECT_TRUE(c.translate->isEnabled());
    const int os400 = c.type->findText(QStringLiteral("OS/400"));
    // The line number is checked because the same 14 is expected as the stored host type below.
    ASSERT_EQ(os400, 14);
    c.type->setCurrentIndex(os400);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user.
    // The signal is sent by hand so that the dialog sees such a choice.
    emit c.type->activated(os400);
    EXPECT_FALSE(c.detect->isChecked());
    {
        // A second dialog with its own options accepts the chosen type, while the outer one stays
        // open with the same choice in order to test the way back.
        CHostOption chosen;
        CHostPropertiesDialog fixed(chosen, QStringLiteral("work"), true);
        fixed.show();
        auto f = Find(fixed);
        f.type->setCurrentIndex(os400);
        emit f.type->activated(os400);
        static_cast<QDialog&>(fixed).accept();
        EXPECT_TRUE(fixed.Changed());
        EXPECT_EQ(chosen.host_type, 14);
        EXPECT_FALSE(chosen.detect_host_type);
    }
    c.detect->setChecked(true);
    EXPECT_EQ(c.type->currentIndex(), 0);
    static_cast<QDialog&>(dialog).accept();
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(options, CHostOption{});
}

}  // namespace
}  // namespace keswin::ftp
