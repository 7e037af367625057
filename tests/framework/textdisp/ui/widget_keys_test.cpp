/*
 * Sends key, mouse, wheel and drop events to a live SessionWindow and checks what comes of them:
 * engine actions, bytes sent, the hold state, the selection, links and menus. The key tests mostly
 * compare KeyNumbers, in which keys are positive and characters negative. Events are built by hand
 * where native key codes, held buttons or drop actions matter, and sendEvent delivers them before
 * it returns, so results can be read straight away. What depends on a timer is waited for with the
 * QTRY macros or handled by a polling timer.
 */
#include <gtest/gtest.h>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>

#include "framework/textdisp/text_disp_selection.h"
#include "session_window.h"

namespace keswin {
namespace {

using test::SessionWindow;

// Sends a press and a release that carry the native key code and symbol, which QTest::keyClick
// does not let a test choose. The native modifiers stay 0, so a test that needs them builds its
// own events.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods, quint32 x_code, quint32 symbol,
           const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, mods, x_code, symbol, 0, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, x_code, symbol, 0, text);
    QApplication::sendEvent(w, &up);
}

TEST(WidgetKeys, TerminalKeysFromRealKeyEvents) {
    SessionWindow s;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        std::int32_t number;
    };
    // The two Enter keys are different Qt keys with different results, 52 and 0x79. Shift+Tab is
    // listed as Key_Backtab because that is how Qt reports it.
    const Case cases[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier, 0x01},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, 0x0D},
        {"Ctrl+F2", Qt::Key_F2, Qt::ControlModifier, 0x1A},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 52},
        {"main Enter", Qt::Key_Return, Qt::NoModifier, 0x79},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 0x70},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0x26},
    };
    for (const Case& c : cases) {
        // The list grows for as long as the window lives; without clearing it, the check for an
        // empty list would pass on the actions of the case before.
        s.engine->actions.clear();
        QTest::keyClick(&s.widget, static_cast<Qt::Key>(c.key), c.mods);
        // A modifier pressed first gives its own action before the key.
        ASSERT_FALSE(s.engine->actions.empty()) << c.name;
        EXPECT_EQ(s.KeyNumbers().back(), c.number) << c.name;
    }
    // A Tab that the widget did not take for itself would move the focus by Qt's usual rule.
    EXPECT_TRUE(s.widget.hasFocus());  // Tab stayed in the session
}

TEST(WidgetKeys, RightControlAloneIsEnter) {
    SessionWindow s;
    // Qt has one key value for both Control keys, so the native code and symbol have to tell the
    // right one.
    Press(&s.widget, Qt::Key_Control, Qt::ControlModifier, 105, 0xffe4);
    EXPECT_EQ(s.KeyNumbers(), std::vector<std::int32_t>{0x77});
    // As the X server reports it: the press before the modifier is down, the release after.
    s.engine->actions.clear();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, 105, 0xffe4, 0);
    QApplication::sendEvent(&s.widget, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, 105, 0xffe4, 0x4);
    QApplication::sendEvent(&s.widget, &up);
    // Press and release together give one action, whichever of the two events carries the
    // modifier.
    EXPECT_EQ(s.KeyNumbers(), std::vector<std::int32_t>{0x77});
}

TEST(WidgetKeys, KeypadFiveTypesOneFive) {
    SessionWindow s;
    QTest::keyClick(&s.widget, Qt::Key_5, Qt::KeypadModifier);
    // One action with key number 59; typed as a character, the 5 would be listed as -0x35.
    EXPECT_EQ(s.KeyNumbers(), std::vector<std::int32_t>{59});
}

TEST(WidgetKeys, AccentedAndAltGrCharacters) {
    SessionWindow s;
    Press(&s.widget, Qt::Key_Eacute, Qt::NoModifier, 19, 0xe9, QStringLiteral("\u00e9"));
    // Only the press is sent, so AltGr is still down when the @ arrives.
    QKeyEvent altgr(QEvent::KeyPress, Qt::Key_AltGr, Qt::GroupSwitchModifier, 108, 0xfe03, 0);
    QApplication::sendEvent(&s.widget, &altgr);
    // Drops whatever the AltGr press recorded and keeps the first action, the accented letter.
    // That letter must have given an action, or begin() + 1 would lie past the end.
    s.engine->actions.erase(s.engine->actions.begin() + 1, s.engine->actions.end());
    Press(&s.widget, Qt::Key_At, Qt::GroupSwitchModifier, 24, 0x40, QStringLiteral("@"));
    EXPECT_EQ(s.KeyNumbers(), (std::vector<std::int32_t>{-0xE9, -'@'}));
}

TEST(WidgetKeys, NumLockSendsPa1OnceAndTheNextKeyIsNotLost) {
    SessionWindow s;
    QTest::keyClick(&s.widget, Qt::Key_NumLock);
    QTest::keyClick(&s.widget, Qt::Key_F3);
    // Exactly one 0x23 for the press and release of Num Lock, followed at once by F3.
    EXPECT_EQ(s.KeyNumbers(), (std::vector<std::int32_t>{0x23, 0x03}));
    // With lock-key simulation on, Num Lock is switched back after the interval, without a key.
    s.widget.SetToggleTime(10);
    // The state is read rather than assumed, because the presses above may have changed it.
    const bool before = s.widget.keys().Locks().num_lock;
    QTest::keyClick(&s.widget, Qt::Key_NumLock);
    EXPECT_NE(s.widget.keys().Locks().num_lock, before);
    // Keeps the event loop running until the timer has put the lock back.
    QTRY_COMPARE(s.widget.keys().Locks().num_lock, before);
    QTest::keyClick(&s.widget, Qt::Key_F4);
    // The list was not cleared: the second Num Lock adds one 0x23, and switching the lock back
    // adds nothing.
    EXPECT_EQ(s.KeyNumbers(), (std::vector<std::int32_t>{0x23, 0x03, 0x23, 0x04}));
}

TEST(WidgetKeys, LineModeShowsHelloOnce) {
    // Run once without and once with a host that echoes; the screen and the bytes sent have to be
    // the same both times.
    for (const bool host_echoes : {false, true}) {
        SessionWindow s(/*engine_mode=*/false);
        s.document.online = true;
        // The constructor parks the cursor at the bottom right, so it is moved to where the row is
        // read below.
        s.host->display()->MoveCursor(0, 0);
        for (const char c : std::string("hello")) {
            QTest::keyClick(&s.widget, c);
            if (host_echoes) {
                const std::uint8_t byte = static_cast<std::uint8_t>(c);
                // The echo arrives after the key has been handled, when a local copy of the letter
                // could already be on the screen.
                s.host->ReceiveData(&byte, 1);
            }
        }
        QTest::keyClick(&s.widget, Qt::Key_Return);
        EXPECT_EQ(s.document.sent, "hello\r\n") << host_echoes;
        std::string row;
        // Ten columns, twice the length of the word: letters shown twice would fill them with
        // "hheelllloo" instead of leaving five blanks.
        for (int c = 0; c < 10; ++c)
            row.push_back(static_cast<char>(s.host->display()->CellAt(0, c)->character));
        EXPECT_EQ(row, "hello     ") << host_echoes;
    }
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(WidgetMouse, ModifiersKeepTheSelectionAndTypingEndsIt) {
    SessionWindow s;
    s.Put(5, 0, "0123456789abcdefghij");
    CTextDispSelection& selection = s.host->display()->GetSelection();
    // Selects columns 2 to 8 of row 5. The click elsewhere comes first, because a press inside an
    // existing selection would start dragging its text. True only if there is a selection and the
    // host data is held.
    const auto drag = [&] {
        QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(10, 40));
        QTest::mousePress(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(5, 2));
        // A move is not caused by a button, hence NoButton, but the left button is listed as held,
        // which makes it a drag.
        QMouseEvent move(QEvent::MouseMove, s.Centre(5, 8), s.widget.mapToGlobal(s.Centre(5, 8)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.widget, &move);
        QTest::mouseRelease(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(5, 8));
        return selection.has_selection() && s.document.held;
    };
    ASSERT_TRUE(drag());
    // Shift held down, then a Shift+click further on extends the selection.
    QTest::keyPress(&s.widget, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::ShiftModifier, s.Centre(5, 15));
    QTest::keyRelease(&s.widget, Qt::Key_Shift, Qt::NoModifier);
    ASSERT_TRUE(selection.has_selection());
    // The start stays where the drag began; only the end moves, from column 8 to 15.
    EXPECT_EQ(selection.start().column, 2);
    EXPECT_EQ(selection.end().column, 15);
    // Alt on its way to the menu bar keeps it too.
    QTest::keyClick(&s.widget, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(selection.has_selection());
    EXPECT_TRUE(s.document.held);
    // Right Ctrl alone is the Enter key: typing, which ends the selection and the hold.
    Press(&s.widget, Qt::Key_Control, Qt::ControlModifier, 105, 0xffe4);
    EXPECT_FALSE(selection.has_selection());
    EXPECT_FALSE(s.document.held);
    // So does a letter.
    ASSERT_TRUE(drag());
    QTest::keyClick(&s.widget, Qt::Key_A);
    EXPECT_FALSE(selection.has_selection());
    EXPECT_FALSE(s.document.held);
}

TEST(WidgetMouse, ContextMenuNamesTheWordUnderThePointer) {
    test::SessionWindow s;
    s.Put(5, 10, "ABC def");
    // Column 11 is the B of "ABC", which covers columns 10 to 12; the blank after it ends the
    // word.
    QTest::mouseClick(&s.widget, Qt::RightButton, Qt::NoModifier, s.Centre(5, 11));
    ASSERT_NE(s.widget.context_menu(), nullptr);
    const auto actions = s.widget.context_menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Move Cursor Here"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&Send \"ABC\" to Host"));
    s.widget.context_menu()->close();
    // Nothing was written at this spot, so there is no word to send: the entry stays in the menu
    // but is disabled.
    QTest::mouseClick(&s.widget, Qt::RightButton, Qt::NoModifier, s.Centre(8, 40));
    EXPECT_FALSE(s.widget.context_menu()->actions()[1]->isEnabled());
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

// Qt counts 120 to a wheel notch. The pixel delta is left empty, so only the angle tells how far
// to scroll.
void Wheel(QWidget* w, int delta) {
    QWheelEvent event(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

TEST(WidgetMouse, WheelScrollsWholeNotchesOfThreeLines) {
    test::SessionWindow s;
    auto* b = s.host->display();
    // Scrolls the screen up twenty times by one line, which gives the wheel some history to go
    // back to.
    for (int i = 0; i < 20; ++i) b->ScrollRegion(CTextDispRegion{}, 1);
    const int live = b->page().vertical_position;
    Wheel(&s.widget, 60);  // half a notch
    EXPECT_EQ(b->page().vertical_position, live);
    Wheel(&s.widget, 240);
    // 240 is two notches of three lines, so the position falls by 6. Even with the earlier 60
    // added, 300 holds only two whole notches.
    EXPECT_EQ(b->page().vertical_position, live - 6);
    EXPECT_TRUE(s.document.held);  // history in view holds the host data
    Wheel(&s.widget, -240);
    EXPECT_EQ(b->page().vertical_position, live);
    EXPECT_FALSE(s.document.held);
}

TEST(WidgetMouse, HotLinksAreFoundOnceTheScreenIsQuietForASecond) {
    test::SessionWindow s;
    s.Put(2, 0, "docs at https://example.org/guide");
    s.widget.MarkScreenChanged();
    EXPECT_TRUE(s.widget.hot_links().empty());
    // The limit of 5 seconds leaves room beyond the quiet second on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(s.widget.hot_links().size(), std::size_t{1}, 5000);
    EXPECT_EQ(s.widget.hot_links()[0].text, "https://example.org/guide");
    // The link starts at column 8, after "docs at ", so column 10 lies inside it.
    EXPECT_TRUE(s.host->display()->CellAt(2, 10)->attributes & cellattr::InternetLink);
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(WidgetMouse, MailCarriesTheScreenAsItsBody) {
    test::SessionWindow s;
    std::vector<QUrl> opened;
    // Takes the place of the desktop: the URL is recorded, and true reports that it was opened.
    s.widget.SetLinkOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    s.Put(0, 0, "a&b?c");
    ASSERT_TRUE(s.widget.SendMail());
    ASSERT_EQ(opened.size(), 1u);
    const QString url = opened[0].toString(QUrl::FullyEncoded);
    // A bare & would begin a new field of the mail URL and cut the body short. Only the start is
    // compared, since the rest of the screen follows.
    EXPECT_TRUE(url.startsWith(QStringLiteral("mailto:?body=a%26b%3Fc"))) << url.toStdString();
    // To an address the mail goes to that address, encoded, and carries no screen.
    ASSERT_TRUE(s.widget.SendMail("ann@x.org?cc=eve@y.org"));
    ASSERT_EQ(opened.size(), 2u);
    // With ? and = encoded, the cc part stays within the address and does not become a field of
    // its own.
    EXPECT_EQ(opened[1].toString(QUrl::FullyEncoded), QStringLiteral("mailto:ann@x.org%3Fcc%3Deve@y.org"));
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

// A move with no button held, so it counts as hovering and not as a drag.
void MoveTo(QWidget* w, QPoint point) {
    QMouseEvent move(QEvent::MouseMove, QPointF(point), w->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

TEST(WidgetMouse, PointerShowsAHandOverAHotLink) {
    test::SessionWindow s;
    s.Put(2, 0, "docs at https://example.org/guide");
    s.widget.ScanHotLinksNow();
    ASSERT_EQ(s.widget.hot_links().size(), 1u);
    // Column 12 is inside the link, which begins at column 8; column 3 below is in the plain word
    // before it.
    MoveTo(&s.widget, s.Centre(2, 12));
    EXPECT_EQ(s.widget.cursor().shape(), Qt::PointingHandCursor);
    MoveTo(&s.widget, s.Centre(2, 3));
    EXPECT_EQ(s.widget.cursor().shape(), Qt::ArrowCursor);
}

TEST(WidgetMouse, MailWithoutAMailProgramSaysSo) {
    test::SessionWindow s;
    s.widget.SetLinkOpener([](const QUrl&) { return false; });
    for (const std::string address : {"ann@x.org", ""}) {
        QString shown;
        QTimer poll;
        // SendMail does not return while its modal box is open, so the box is read and closed from
        // a timer that runs in the event loop of the box. If no box appears, shown stays empty and
        // the check of its text fails.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        });
        poll.start(10);
        EXPECT_FALSE(s.widget.SendMail(address));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Unable to start Mail application."))) << address;
    }
}

TEST(WidgetMouse, DroppedTextEndsTheSelectionAndIsPasted) {
    test::SessionWindow s;
    std::vector<std::string> pasted;
    s.widget.SetTextReceiver([&](const std::string& text) { pasted.push_back(text); });
    s.Put(0, 0, "ABC");
    s.host->display()->GetSelection().SelectScreen();
    ASSERT_TRUE(s.host->display()->GetSelection().has_selection());
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QMimeData data;
    data.setText(QStringLiteral("caf\u00e9"));
    struct Case {
        Qt::KeyboardModifiers mods;
        Qt::DropAction action;
    };
    // The modifiers choose among the offered actions: none moves, Ctrl copies, Ctrl+Shift links.
    for (const Case c : {Case{Qt::NoModifier, Qt::MoveAction}, Case{Qt::ControlModifier, Qt::CopyAction},
                         Case{Qt::ControlModifier | Qt::ShiftModifier, Qt::LinkAction}}) {
        QDragEnterEvent enter(QPoint(50, 50), offered, &data, Qt::LeftButton, c.mods);
        QApplication::sendEvent(&s.widget, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), c.action);
    }
    QDropEvent drop(QPointF(50, 50), offered, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(&s.widget, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // The accented letter arrives as the single byte 0xE9, not as the two bytes of UTF-8.
    EXPECT_EQ(pasted, std::vector<std::string>{"caf\xE9"});
    EXPECT_FALSE(s.host->display()->GetSelection().has_selection());
    // Data without text is refused.
    QMimeData image;
    image.setData(QStringLiteral("application/octet-stream"), "x");
    QDragEnterEvent refused(QPoint(50, 50), offered, &image, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.widget, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace keswin
