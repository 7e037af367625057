// A file list under a real mouse. With several lines selected a press anywhere keeps them, and
// moving off drags them all, also from a line that is not one of them; a press that comes up where
// it went down is a click, with its modifiers. With one line or none, a press selects first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp_ui_app.h"
#include "platform/message_loop.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

using Names = std::vector<std::string>;

/// A local file list that records what each drag carries instead of running one.
class DragRecordingList final : public CFileListBox {
public:
    using CFileListBox::CFileListBox;
    std::vector<Names> drags;

protected:
    void startDrag(Qt::DropActions) override { drags.push_back(Model().SelectedNames()); }
};

class FileListMouseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keswin::testing::StartFtpUi(); }

    void SetUp() override {
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
            CFTPListLine line;
            line.text = name;
            model_.Add(line);
        }
        list_.Reload();
        list_.resize(300, 200);
        list_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list_));
        ASSERT_EQ(list_.count(), 5);
    }

    QPoint At(int row) { return list_.visualItemRect(list_.item(row)).center(); }
    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(list_.viewport(), Qt::LeftButton, modifiers, At(row));
    }
    /// Presses on a line, moves off in steps well past the drag distance and lets go.
    void Drag(int row) {
        QTest::mousePress(list_.viewport(), Qt::LeftButton, Qt::NoModifier, At(row));
        QPoint at = At(row);
        for (int step = 0; step < 4; ++step) {
            at += QPoint(QApplication::startDragDistance(), 0);
            QTest::mouseMove(list_.viewport(), at);
        }
        QTest::mouseRelease(list_.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    Names Selected() { return model_.SelectedNames(); }
    void SelectFirstThree() {
        Click(0);
        Click(2, Qt::ShiftModifier);
        ASSERT_EQ(Selected(), (Names{"a.txt", "b.txt", "c.txt"}));
    }

    MessageLoop loop_;
    keswin::testing::TempHome home_;
    CFTPDoc document_{kFtpPersonality};
    CFTPListModel model_{CFTPListModel::Order::ByName};
    DragRecordingList list_{model_, document_.Manager(), false};
};

TEST_F(FileListMouseTest, WithSeveralSelectedAPressAnywhereDragsThemAll) {
    SelectFirstThree();
    // On a line that is not selected: the press keeps the selection, and the drag carries it.
    QTest::mousePress(list_.viewport(), Qt::LeftButton, Qt::NoModifier, At(4));
    EXPECT_EQ(Selected(), (Names{"a.txt", "b.txt", "c.txt"}));
    QTest::mouseRelease(list_.viewport(), Qt::LeftButton, Qt::NoModifier, At(4));
    EXPECT_TRUE(list_.drags.empty()) << "a release without a move is no drag";
    SelectFirstThree();
    Drag(4);
    Drag(1);
    ASSERT_EQ(list_.drags.size(), 2u);
    EXPECT_EQ(list_.drags[0], (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(list_.drags[1], (Names{"a.txt", "b.txt", "c.txt"}));
    // Neither drag found a target: the selection is as it was.
    EXPECT_EQ(Selected(), (Names{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(FileListMouseTest, APressThatComesUpInPlaceIsAClickAndOneSelectedLineSelectsFirst) {
    struct Case {
        const char* what;
        int row;
        Qt::KeyboardModifiers modifiers;
        Names selected;
    };
    for (const Case& c :
         {Case{"plain click on another line", 4, Qt::NoModifier, {"e.txt"}},
          Case{"plain click on a selected line", 1, Qt::NoModifier, {"b.txt"}},
          Case{"Ctrl+click adds", 4, Qt::ControlModifier, {"a.txt", "b.txt", "c.txt", "e.txt"}},
          Case{"Ctrl+click removes", 1, Qt::ControlModifier, {"a.txt", "c.txt"}}}) {
        SCOPED_TRACE(c.what);
        SelectFirstThree();
        Click(c.row, c.modifiers);
        EXPECT_EQ(Selected(), c.selected);
    }
    EXPECT_TRUE(list_.drags.empty());

    // One line selected: the press selects the line under it, which the drag then carries.
    Click(4);
    Drag(0);
    ASSERT_EQ(list_.drags.size(), 1u);
    EXPECT_EQ(list_.drags[0], Names{"a.txt"});
}

}  // namespace
}  // namespace keswin::ftp
