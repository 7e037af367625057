/*
 * Exercises the Qt side of the text display: glyph bitmaps for an outside client, text lookup, the
 * status bar, the view's messages, commands and wheel, and the question about old scripts. Tests
 * that need a live host attach a view to the host of a SessionWindow and detach it before the end.
 * The translation hook and the UI language outlive a test, so the test that changes them puts them
 * back. A modal box blocks its caller, so its answer is queued before the box opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>

#include "../../emulator/fake_config.h"
#include "framework/emulator/ui/all_em_view.h"
#include "framework/emulator/ui_text.h"
#include "framework/session/ui/yes_no_all_dialog.h"
#include "framework/textdisp/ui/glyph_renderer.h"
#include "framework/textdisp/ui/old_status_bar.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "session_window.h"
#include "stub_host.h"
#include "utility/message_box.h"
#include "utility/string_tables.h"

namespace keswin {
namespace {

// ---- glyphs for an outside drawing client

GlyphRequest Request(int set, int width, int height) {
    GlyphRequest request;
    request.character_set = set;
    request.width = width;
    request.height = height;
    return request;
}

bool GlyphHasInk(const GlyphRequest& r, int code) {
    // Glyphs lie one after the other from code 32, each taking height times bytes_per_row bytes.
    // In a 9 by 16 cell with 2 bytes a row, A (65) starts at 33 * 16 * 2 = 1056. The code must lie
    // in 32 to 126, as nothing here checks it against the size of bits.
    const auto first = r.bits.begin() + static_cast<std::ptrdiff_t>((code - 32) * r.height * r.bytes_per_row);
    return std::any_of(first, first + r.height * r.bytes_per_row, [](std::uint8_t b) { return b != 0; });
}

TEST(GlyphRequest, AnswersLayoutAndGlyphBits) {
    // Comes before the painter, because Qt needs its application object before fonts and widgets
    // are used.
    test::App();
    ui::CellPainter painter;
    // Rows are padded to whole 16-bit words: widths 8, 9 and 16 take 2 bytes, and 17 needs 4.
    for (const auto& [width, bytes] : {std::pair{9, 2}, {17, 4}, {8, 2}, {16, 2}}) {
        GlyphRequest r = Request(1, width, 16);
        // Stops the test on a refusal, since the fields checked next are filled in only for an
        // accepted request.
        ASSERT_EQ(ui::RenderGlyphRequest(painter, 3, &r), 0) << width;
        EXPECT_EQ(r.bytes_per_row, bytes) << width;
        EXPECT_EQ(r.first, 32);
        EXPECT_EQ(r.second, 32);
        // Codes 32 to 126 make 95 glyphs, so a cell 9 wide and 16 high needs 95 * 16 * 2 = 3040
        // bytes.
        EXPECT_EQ(r.count, 127 - 32);
        // The 3 passed to the call comes back here.
        EXPECT_EQ(r.row_offset, 3);
        EXPECT_EQ(r.bits.size(), static_cast<std::size_t>(r.count * 16 * bytes));
    }
    // A width of 9 uses the whole first byte of a row and the top bit of the second, so the mask
    // 0x7F below covers the seven padding bits.
    GlyphRequest r = Request(1, 9, 16);
    ASSERT_EQ(ui::RenderGlyphRequest(painter, 0, &r), 0);
    EXPECT_TRUE(GlyphHasInk(r, 'A'));
    EXPECT_TRUE(GlyphHasInk(r, '#'));
    EXPECT_FALSE(GlyphHasInk(r, ' '));
    // No bit lies right of the cell's width.
    for (int row = 0; row < r.count * r.height; ++row)
        EXPECT_EQ(r.bits[static_cast<std::size_t>(row * r.bytes_per_row + 1)] & 0x7F, 0) << row;
}

TEST(GlyphRequest, RefusesUnknownSetsAndSizesBeforeSizingAnything) {
    test::App();
    ui::CellPainter painter;
    // A null request is refused with the same answer as a bad one.
    EXPECT_EQ(ui::RenderGlyphRequest(painter, 0, nullptr), 1);
    struct Case {
        int set, width, height;
    };
    // Each case spoils one value. The first five name a set that is refused at a size accepted
    // above; the rest use set 1 with a width or height that is zero, negative or far too large.
    for (const Case c : {Case{30, 9, 16},
                         {255, 9, 16},
                         {-1, 9, 16},
                         {0, 9, 16},
                         {8, 9, 16},
                         {1, 0, 16},
                         {1, -9, 16},
                         {1, 9, -16},
                         {1, 9, 0},
                         {1, 32767, 16},
                         {1, 9, 32767}}) {
        GlyphRequest r = Request(c.set, c.width, c.height);
        EXPECT_EQ(ui::RenderGlyphRequest(painter, 0, &r), 1) << c.set << " " << c.width << "x" << c.height;
        // A refused request stays without a buffer and with a count of zero, so a caller finds no
        // glyphs to read. The width of 32767 alone would ask for 4096 * 16 * 95 bytes, about 6 MB.
        EXPECT_TRUE(r.bits.empty());
        EXPECT_EQ(r.count, 0);
    }
}

// ---- the emulator layer's texts

TEST(EmulatorTexts, AreRegisteredAndTranslatedThroughTheStringTables) {
    EXPECT_EQ(LoadText(texts::Disconnected), "Disconnected");
    EXPECT_EQ(FindEnglishString(kEmulatorTextsKey, 267), std::optional<std::string>("Disconnected"));
    // Looks each text up again by its id, so an entry missing from the table, or two different
    // texts under one id, would show up here.
    for (const UiText& text : EmulatorTexts())
        EXPECT_EQ(FindEnglishString(kEmulatorTextsKey, text.id), std::string(text.english)) << text.id;
    // The hook knows one text in one language. Its empty answer for everything else is what makes
    // the lookup fall back to English.
    SetTranslationHook([](std::string_view key, unsigned id, LanguageId language,
                          std::string_view english) -> std::optional<std::string> {
        if (key == kEmulatorTextsKey && id == 267 && language == kLanguageGerman) return "Getrennt";
        return std::nullopt;
    });
    {
        LanguageScope german(kLanguageGerman);
        // Remembered here and put back at the end of the block. The checks in between are EXPECTs,
        // which do not leave the test, so the restoring line is reached even when one fails.
        const LanguageId before = GetUILanguage();
        SetUILanguage(kLanguageGerman);
        EXPECT_EQ(LoadText(texts::Disconnected), "Getrennt");
        EXPECT_EQ(LoadText(texts::Connecting), "Connecting to %1");  // no translation: English
        SetUILanguage(before);
    }
    // An empty hook takes the translation away again, so the tests that follow see the English
    // texts.
    SetTranslationHook({});
    EXPECT_EQ(LoadText(texts::Disconnected), "Disconnected");
}

// ---- the self-drawn status bar

TEST(OldStatusBar, PanesLayoutAndNeedlessRepaints) {
    test::App();
    COldStatusBar bar;
    // Id 0 makes the stretch pane. text_of has no text for it and the call still succeeds, whereas
    // an unknown id such as 999 makes SetIndicators fail.
    const unsigned ids[] = {0, 501, 502};
    const auto text_of = [](unsigned id) -> std::optional<QString> {
        if (id == 501) return QStringLiteral("NUM");
        if (id == 502) return QStringLiteral("CAPS");
        return std::nullopt;
    };
    ASSERT_TRUE(bar.SetIndicators(ids, text_of));
    const unsigned missing[] = {501, 999};
    COldStatusBar other;
    EXPECT_FALSE(other.SetIndicators(missing, text_of));

    EXPECT_EQ(bar.CommandToIndex(502), 2);
    EXPECT_EQ(bar.CommandToIndex(7), -1);
    EXPECT_EQ(bar.GetPaneStyle(0), COldStatusBar::kStretch | COldStatusBar::kNoBorders);
    // Far wider than the panes need, so there is spare width to hand out and the first pane must
    // get more than 1000 pixels.
    bar.resize(2000, bar.sizeHint().height());
    // The stretch pane takes the spare width; the others keep theirs and stay inside the bar.
    const QRect first = bar.GetItemRect(0), second = bar.GetItemRect(1), third = bar.GetItemRect(2);
    // QRect::right() is the last column inside the rectangle, so a strict comparison means that
    // the panes do not overlap.
    EXPECT_LT(first.right(), second.left());
    EXPECT_LT(second.right(), third.left());
    EXPECT_LE(third.right(), bar.width());
    EXPECT_GT(first.width(), 2000 / 2);
    // An index past the last pane gives a null rectangle, just as SetPaneText answers false for
    // pane 5 below.
    EXPECT_TRUE(bar.GetItemRect(3).isNull());

    EXPECT_TRUE(bar.SetBarText(QStringLiteral("Ready")));
    EXPECT_EQ(bar.BarText(), QStringLiteral("Ready"));
    // Taken as a base, because earlier calls may already have asked for repaints. Setting the same
    // text twice then adds one request in total, though both calls return true.
    const int repaints = bar.repaint_requests();
    EXPECT_TRUE(bar.SetPaneText(1, QStringLiteral("NUM")));
    EXPECT_TRUE(bar.SetPaneText(1, QStringLiteral("NUM")));
    EXPECT_EQ(bar.repaint_requests(), repaints + 1);
    EXPECT_TRUE(bar.SetPaneText(1, QString()));
    EXPECT_EQ(bar.GetPaneText(1), QString());
    EXPECT_FALSE(bar.SetPaneText(5, QStringLiteral("x")));
}

// ---- the emulator view's caption while a transfer runs

TEST(EmulatorView, ProgressTitleFitsTheCaptionBuffer) {
    EXPECT_EQ(CAllEmView::ProgressTitle(QStringLiteral("HOST1"), 42), QStringLiteral("HOST1 (42%) "));
    const QString long_title(200, QLatin1Char('t'));
    const QString caption = CAllEmView::ProgressTitle(long_title, 100);
    // The title gives way, not the percentage: the suffix takes 8 of the 79 characters, which
    // leaves 71 for the title.
    EXPECT_EQ(caption.size(), 79);
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" (100%) ")));
}

// ---- lock keys that the keyboard map asks the view to press

class LockRecordingView : public CTextDispView {
public:
    LockRecordingView() : CTextDispView(nullptr, nullptr) {}
    // Notes the request and passes it on, so the lock state really changes; the check of the Caps
    // Lock state below depends on that.
    void SimulateLockKey(LockKey key, int interval) override {
        presses.push_back({key, interval});
        CTextDispView::SimulateLockKey(key, interval);
    }
    std::vector<std::pair<LockKey, int>> presses;
};

TEST(EmulatorView, LockKeyRequestsFollowTheToggleTime) {
    test::App();
    LockRecordingView view;
    // One message object serves twice: with wparam left alone the request is dropped, and with 1
    // it is forced.
    Message caps;
    caps.id = RegisterMessage(emulator_message::kSimulateCapsLock);
    view.HandleMessage(caps);  // nothing is simulated and the request is not forced
    EXPECT_TRUE(view.presses.empty());
    caps.wparam = 1;
    // Read before the press, since the test can only tell that the state flipped, not which state
    // the machine started in.
    const bool before = view.Display()->keys().Locks().caps_lock;
    view.HandleMessage(caps);
    // 100 is the interval in use as long as no settings have been read.
    EXPECT_EQ(view.presses, (std::vector<std::pair<LockKey, int>>{{LockKey::CapsLock, 100}}));
    // Polled, because the lock state need not have changed yet when HandleMessage returns.
    QTRY_VERIFY(view.Display()->keys().Locks().caps_lock != before);

    // The flag sets the direction: with false ExchangeKeymapSettings takes the value from the
    // configuration, with true it stores it there.
    test::FakeConfig read(false);
    read.Set("Keymap", "ToggleTime", "250");
    view.ExchangeKeymapSettings(&read);
    EXPECT_EQ(view.ToggleInterval(), 250);
    Message num;
    num.id = RegisterMessage(emulator_message::kSimulateNumLock);
    view.HandleMessage(num);
    view.HandleMessage(num);  // two requests, two presses
    // One forced Caps Lock press from above and two for Num Lock, which go through without wparam
    // being set. Equal requests are not merged, as two presses of a lock key cancel each other.
    EXPECT_EQ(view.presses.size(), 3u);
    EXPECT_EQ(view.presses.back(), (std::pair{LockKey::NumLock, 250}));
    test::FakeConfig write(true);
    view.ExchangeKeymapSettings(&write);
    EXPECT_EQ(write.Get("Keymap", "ToggleTime"), "250");
}

// ---- commands of an outside drawing client

TEST(TextDisplayView, ClientCommandsClearTheScreenAndResetTheTerminal) {
    // Declared before the view, so the window and its host are still there when the view is
    // destroyed.
    test::SessionWindow s;
    CTextDispView view(nullptr, nullptr);
    view.AttachHost(s.host.get());
    const MessageId command = RegisterMessage(emulator_message::kClientCommand);
    for (const std::uintptr_t code : {1u, 2u}) {
        // Written anew in each round, so the second code also has something to clear.
        s.Put(0, 0, "HOST");
        Message message{command, code, 0, nullptr};
        EXPECT_EQ(view.HandleMessage(message), 0);
        EXPECT_EQ(s.host->display()->CellAt(0, 0)->character, ' ') << code;
    }
    Message reset{command, 5, 0, nullptr};
    view.HandleMessage(reset);
    EXPECT_EQ(s.engine->resets, 1);
    // Unknown codes and a host that is not active do nothing.
    Message unknown{command, 9, 0, nullptr};
    EXPECT_EQ(view.HandleMessage(unknown), 0);
    s.host->SetActive(false);
    view.HandleMessage(reset);
    // Still 1: the same reset that worked above is dropped once the host is inactive.
    EXPECT_EQ(s.engine->resets, 1);
    view.DetachHost();
}

TEST(TextDisplayView, TheFirstScreenCanBeCopiedToTheHistory) {
    test::SessionWindow s;
    CTextDispView view(nullptr, nullptr);
    view.AttachHost(s.host.get());
    CTextDispBuffer& buffer = *s.host->display();
    // Starts from an empty history, so the rows counted below can only come from the copy.
    ASSERT_EQ(buffer.page().history_rows(), 0);
    s.Put(0, 0, "FIRST SCREEN");
    ui::CommandState state;
    ASSERT_TRUE(view.OnUpdateCommand(textdisp_command::CopyScreenToHistory, state));
    EXPECT_TRUE(state.enabled);
    view.OnCommand(textdisp_command::CopyScreenToHistory);
    // The whole screen is copied, blank rows included, and not just the one row with text.
    EXPECT_EQ(buffer.page().history_rows(), buffer.visible_rows());
    // Without history on the page there is nowhere to copy to.
    buffer.options().scroll_back_enabled = false;
    buffer.ApplyOptions();
    // A new state object, so the enabled flag from the first query cannot be mistaken for the
    // answer to this one.
    ui::CommandState off;
    view.OnUpdateCommand(textdisp_command::CopyScreenToHistory, off);
    EXPECT_FALSE(off.enabled);
    view.DetachHost();
}

TEST(TextDisplayView, TheWheelScrollsTheProgramsLinesOrAPageAlsoWhileTheHostIsInactive) {
    test::SessionWindow s;
    CTextDispView view(nullptr, nullptr);
    view.AttachHost(s.host.get());
    CTextDispBuffer& buffer = *s.host->display();
    // Builds up enough history that no turn below runs into the top. The turns go at most 3 + 6 +
    // 24 = 33 rows above the bottom, and the check after this asks for at least 48.
    for (int i = 0; i < 60; ++i) buffer.ScrollRegion(CTextDispRegion{}, 1);
    const int bottom = buffer.OnVScroll(99, 0);  // an unknown code answers the position
    ASSERT_GE(bottom, 48);
    const auto turn = [&](int delta) {
        // Only the angle is given, in Qt's unit of 120 for one notch. sendEvent delivers at once,
        // so the new position can be read right after it.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.Display(), &wheel);
        return buffer.OnVScroll(99, 0);
    };
    struct Case {
        int lines, delta, moved;
    };
    // Three lines a notch, a partial notch nothing, one page a notch (the screen's 24 rows), and
    // back down; an inactive host scrolls too.
    for (const Case c :
         {Case{3, 120, -3}, Case{3, 60, 0}, Case{3, 240, -6}, Case{-1, 120, -24}, Case{-1, -120, 24}}) {
        view.SetWheelLines(c.lines);
        // Measured for each case, because the position carries over from one case to the next.
        const int before = buffer.OnVScroll(99, 0);
        EXPECT_EQ(turn(c.delta) - before, c.moved) << c.lines << " " << c.delta;
    }
    s.host->SetActive(false);
    view.SetWheelLines(3);
    const int before = buffer.OnVScroll(99, 0);
    EXPECT_EQ(turn(120) - before, -3);
    s.host->SetActive(true);
    view.DetachHost();
}

// ---- the question about mouse actions that name scripts of the older language

// Answers the question in the box that the window opens, as a person would.
NamedActionSite::ConvertAnswer AnswerInTheBox(ui::TextDisplayWidget& widget,
                                              const std::function<void(QDialog&)>& act,
                                              bool* asked_in_the_box) {
    *asked_in_the_box = false;
    // AskConvertOldScript does not return until the box is answered, so the answer has to be
    // queued first. The timer of 0 ms then fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast tells the expected box from another modal dialog. That one is rejected, so the
        // test fails on the flag and does not wait for ever.
        auto* box = qobject_cast<session::CYesNoAllDialog*>(modal);
        *asked_in_the_box = box != nullptr;
        if (box)
            act(*box);
        else if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
    });
    return widget.AskConvertOldScript(texts::ConvertOldScript);
}

TEST(TextDisplayWidget, OldScriptQuestionHasThreeAnswersAndAsksNobodyWithoutPrompts) {
    test::SessionWindow s;
    using A = NamedActionSite::ConvertAnswer;
    // Makes an action that presses the button with this label. The label must equal the button's
    // text in full, ampersand included, as in "Yes to &All".
    const auto click = [](const char* label) {
        return [label](QDialog& box) {
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->text() == QLatin1String(label)) button->click();
        };
    };
    const struct {
        const char* what;
        std::function<void(QDialog&)> act;
        A answer;
    } cases[] = {
        {"Yes", click("&Yes"), A::Yes},
        {"No", click("&No"), A::No},
        {"Yes to All", click("Yes to &All"), A::YesToAll},
        // A box closed without an answer lets the conversion go on; only No removes the mapping.
        {"Escape", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }, A::Yes},
    };
    for (const auto& c : cases) {
        bool in_box = false;
        EXPECT_EQ(AnswerInTheBox(s.widget, c.act, &in_box), c.answer) << c.what;
        // Shows that the answer came from the box; Yes is also what comes back when nobody is
        // asked.
        EXPECT_TRUE(in_box) << c.what;
    }

    // Stands in for the application in a mode without prompts. ShowMessage keeps the question and
    // gives the default answer, so no box is needed.
    struct NoPromptHost final : testing::StubHostApplication {
        bool IsNoPromptMode() override { return true; }
        int ShowMessage(TargetId, std::string_view text, std::string_view, unsigned type) override {
            asked = std::string(text);
            return DefaultAnswer(type);
        }
        std::string asked;
    } host;
    // Starts as true, so the false expected below has to come from the helper.
    bool in_box = true;
    // The queued action would press No, so the answer Yes shows that no button was involved.
    EXPECT_EQ(AnswerInTheBox(s.widget, click("&No"), &in_box), A::Yes);
    EXPECT_FALSE(in_box);
    EXPECT_NE(host.asked.find("previous version of Velkor"), std::string::npos);
}

}  // namespace
}  // namespace keswin
