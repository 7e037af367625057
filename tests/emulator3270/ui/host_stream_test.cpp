// The 3270 host stream between a connection and the display: records in, cells on the screen,
// replies out framed for the link in use.

#include "emulator3270/ui/host_stream.h"
#include "named_event_manager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <string>
#include <vector>

#include "emulator3270/ui/personality.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/text_display_widget.h"
#include "interfaces/event_manager.h"
#include "platform/key.h"

namespace keswin::tn3270 {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// The application of the test program, made by its main.
QApplication& App() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

/// The session's named events as a communication method sees them: each firing is counted by
/// name and answered with the result set for that name (0 when none is set).
class AnsweringEventManager final : public keswin::testing::NamedEventManager {
public:
    std::map<std::string, int> fired;
    std::map<std::string, std::intptr_t> answers;

protected:
    void OnFire(const std::string& name, EventBlock* block) override {
        ++fired[name];
        if (block) block->result = answers[name];
    }
};

/// The document side: online, and every record that leaves is kept with its header.
class RecordingDocument final : public TextDispDocumentLink, public C3270RecordSender {
public:
    bool IsOnline() override { return true; }
    IEventManager* GetEventManager() override { return &events; }
    void SendData(const std::uint8_t* bytes, int length) override { raw.emplace_back(bytes, bytes + length); }
    bool SendRecord(std::span<const std::uint8_t> data) override {
        records.push_back({{}, Bytes(data.begin(), data.end())});
        return true;
    }
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override {
        records.push_back({Bytes(header.begin(), header.end()), Bytes(data.begin(), data.end())});
        return true;
    }
    struct Record {
        Bytes header, data;
    };
    std::vector<Record> records;
    std::vector<Bytes> raw;
    AnsweringEventManager events;
};

/// The display window, keeping the last caret rectangle that the display asked for.
class CaretWidget final : public ui::TextDisplayWidget {
public:
    void SetCaret(const PixelRect& rect, bool visible) override {
        caret = rect;
        TextDisplayWidget::SetCaret(rect, visible);
    }
    PixelRect caret{};
};

class HostStreamTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { App(); }
    void SetUp() override {
        stream_ = std::make_unique<C3270HostStream>(Brantix3270Display(), document_);
        stream_->SetRecordSender(&document_);
        ASSERT_TRUE(stream_->Initialize(&widget_));
        stream_->InitializeDisplay();
        stream_->SetActive(true);
        ASSERT_TRUE(stream_->CTextDispHost::SetTerminalType(21));
        widget_.SetBuffer(stream_->display());
        stream_->SetConnected(true);
    }
    void TearDown() override { widget_.SetBuffer(nullptr); }

    std::string Row(int row) {
        return stream_->display()->GetSelection().GetTextAt({row, 0, 0},
                                                            stream_->display()->visible_columns(), false);
    }
    void Feed(const Bytes& bytes) { ASSERT_TRUE(stream_->ReceiveLinkData(bytes)); }
    void Key(std::int32_t key_number) { stream_->ExecuteKeyAction({0, key_number, 0, 1}); }
    void Type(const char* text) {
        for (const char* c = text; *c; ++c) stream_->ExecuteKeyAction({*c, 0, kKeyActionCharacter, 1});
    }

    CaretWidget widget_;
    RecordingDocument document_;
    std::unique_ptr<C3270HostStream> stream_;
};

// A protected "NAME" and an unprotected field with the cursor: EW, WCC, SBA, SF, text, SF, IC.
const Bytes kNameScreen = {0xF5, 0xC3, 0x11, 0x40, 0x40, 0x1D, 0x60, 0xD5, 0xC1, 0xD4,
                           0xC5, 0x1D, 0x40, 0x13, 0x11, 0x40, 0x50, 0x1D, 0x60};
constexpr std::int32_t kEnterKey = 0x77;

Bytes Record(const Bytes& header, const Bytes& data) {
    Bytes out = header;
    for (const std::uint8_t b : data) {
        out.push_back(b);
        if (b == 0xFF) out.push_back(0xFF);
    }
    out.push_back(0xFF);
    out.push_back(0xEF);
    return out;
}

TEST_F(HostStreamTest, PlainRecordsReachTheScreenAndTypedFieldsGoBack) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    Feed(Record({}, kNameScreen));
    EXPECT_EQ(Row(0).substr(0, 6), " NAME ");
    Type("AB");
    EXPECT_EQ(Row(0).substr(6, 2), "AB");
    Key(kEnterKey);
    ASSERT_EQ(document_.records.size(), 1u);
    EXPECT_TRUE(document_.records[0].header.empty());
    EXPECT_EQ(document_.records[0].data, (Bytes{0x7D, 0x40, 0xC8, 0x11, 0x40, 0xC6, 0xC1, 0xC2}));
    EXPECT_TRUE(document_.raw.empty()) << "a 3270 reply never leaves unframed";
}

void SendKey(QWidget* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods, quint32 x_code = 0,
             quint32 symbol = 0) {
    QKeyEvent event(type, key, mods, x_code, symbol, 0);
    QApplication::sendEvent(window, &event);
}

/// A key press and release with its modifier keys pressed before and released after.
void Click(QWidget* window, int key, Qt::KeyboardModifiers mods, quint32 x_code = 0, quint32 symbol = 0) {
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = (mods & Qt::ControlModifier) && key != Qt::Key_Control;
    if (shift) SendKey(window, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    if (ctrl) SendKey(window, QEvent::KeyPress, Qt::Key_Control, mods & ~Qt::KeypadModifier);
    SendKey(window, QEvent::KeyPress, key, mods, x_code, symbol);
    SendKey(window, QEvent::KeyRelease, key, mods, x_code, symbol);
    if (ctrl) SendKey(window, QEvent::KeyRelease, Qt::Key_Control, mods & ~Qt::ControlModifier);
    if (shift) SendKey(window, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
}

// Real key events into the session window, through the keyboard map and the 3270 keyboard, up to
// the AID of the reply.
TEST_F(HostStreamTest, RealKeysSendTheAidsOfTheDefaultMap) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    stream_->SetKeymapSite(&widget_);
    widget_.SetKeyReceiver([this](CKey& key) { stream_->KeyboardReceive(&key); });
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        quint32 x_code, symbol;  // right Ctrl alone is known by its key code only
        std::uint8_t aid;
    };
    const Case cases[] = {
        {"F1", Qt::Key_F1, Qt::NoModifier, 0, 0, 0xF1},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, 0, 0, 0xC1},
        {"Ctrl+F2", Qt::Key_F2, Qt::ControlModifier, 0, 0, 0x6D},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, 0, 0x7D},
        {"right Ctrl", Qt::Key_Control, Qt::ControlModifier, 105, 0xffe4, 0x7D},
    };
    for (const Case& c : cases) {
        Feed(Record({}, kNameScreen));  // unlocks the keyboard
        document_.records.clear();
        Click(&widget_, c.key, c.mods, c.x_code, c.symbol);
        ASSERT_EQ(document_.records.size(), 1u) << c.name;
        ASSERT_FALSE(document_.records[0].data.empty()) << c.name;
        EXPECT_EQ(document_.records[0].data[0], c.aid) << c.name;
    }
}

TEST_F(HostStreamTest, Tn3270eRecordsAreAnsweredAndRepliesCarryTheSequence) {
    stream_->SetLinkRecord(LinkMode::Tn3270e, {.bind_image = false, .responses = true});
    // ALWAYS-RESPONSE, sequence 5; the IAC EOR arrives split over two reads.
    Bytes bytes = Record({0x00, 0x00, 0x02, 0x00, 0x05}, kNameScreen);
    Feed(Bytes(bytes.begin(), bytes.end() - 1));
    EXPECT_TRUE(document_.records.empty());
    Feed(Bytes(bytes.end() - 1, bytes.end()));
    ASSERT_EQ(document_.records.size(), 1u);
    EXPECT_EQ(document_.records[0].data, (Bytes{0x02, 0x00, 0x00, 0x00, 0x05, 0x00}));
    EXPECT_EQ(Row(0).substr(1, 4), "NAME");

    // An unknown command asking for an error response gets a negative one.
    Feed(Record({0x00, 0x00, 0x01, 0x00, 0x06}, {0x42, 0x00}));
    ASSERT_EQ(document_.records.size(), 2u);
    EXPECT_EQ(document_.records[1].data[2], 0x01);
    EXPECT_EQ(document_.records[1].data[4], 0x06);
    EXPECT_NE(stream_->engine()->State().status.Pane(kErrorPane).find("PROG"), std::string::npos);

    // Replies of the engine are 3270-DATA with the outbound sequence, counted from 0.
    Key(0x73);  // RESET after the program check
    Key(kEnterKey);
    ASSERT_EQ(document_.records.size(), 3u);
    EXPECT_EQ(document_.records[2].header, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(document_.records[2].data.at(0), 0x7D);
    Feed(Record({0x00, 0x00, 0x00, 0x00, 0x07}, {0xF1, 0xC2}));  // Write, keyboard restore
    Key(kEnterKey);
    ASSERT_EQ(document_.records.size(), 4u);
    EXPECT_EQ(document_.records[3].header, (Bytes{0x00, 0x00, 0x00, 0x00, 0x01}));

    // A disconnection starts the count again, and leaves an empty screen with the cursor home.
    ASSERT_NE(stream_->engine()->cursor().address, 0);
    stream_->SetConnected(false);
    stream_->ResetAfterDisconnect();
    EXPECT_EQ(stream_->engine()->cursor().address, 0);
    EXPECT_EQ(Row(0).substr(0, 8), std::string(8, ' '));
    stream_->SetConnected(true);
    Feed(Record({0x00, 0x00, 0x00, 0x00, 0x01}, kNameScreen));
    Key(kEnterKey);
    ASSERT_EQ(document_.records.size(), 5u);
    EXPECT_EQ(document_.records[4].header, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(HostStreamTest, NvtDataSwitchesToLineModeAndBack) {
    stream_->SetLinkRecord(LinkMode::Tn3270e, {.bind_image = false, .responses = false});
    Feed(Record({0x05, 0x00, 0x00, 0x00, 0x01}, {'h', 'e', 'l', 'l', 'o', '\r', '\n'}));
    EXPECT_TRUE(stream_->line_mode_selected());
    EXPECT_NE(Row(0).find("hello"), std::string::npos) << Row(0);
    Feed(Record({0x00, 0x00, 0x00, 0x00, 0x02}, kNameScreen));
    EXPECT_FALSE(stream_->line_mode_selected());
    EXPECT_EQ(Row(0).substr(0, 8), " NAME   ") << "nothing of the line-mode text stays";
}

// ATTN and SYSREQ reach the communication method through its named events; the keyboard is free
// again when the method sent them, and stays locked when it could not.
TEST_F(HostStreamTest, AttentionAndSystemRequestGoToTheMethod) {
    stream_->SetLinkRecord(LinkMode::Tn3270e, {.bind_image = false, .responses = false});
    Feed(Record({0x00, 0x00, 0x00, 0x00, 0x01}, kNameScreen));
    auto locked = [&] { return stream_->engine()->partition().keyboard_lock != kKeyboardFree; };

    Key(0x19);  // ATTN
    EXPECT_EQ(document_.events.fired["CommSendBreak"], 1);
    EXPECT_FALSE(locked());

    Key(0x7E);  // SYSREQ
    EXPECT_EQ(document_.events.fired["CommSendSYSREQ"], 1);
    EXPECT_TRUE(stream_->link()->SysReqFlag());
    EXPECT_FALSE(locked());

    // A method that cannot send it (its connection is not open) answers 1.
    document_.events.answers["CommSendSYSREQ"] = 1;
    Key(0x7E);
    EXPECT_EQ(document_.events.fired["CommSendSYSREQ"], 2);
    EXPECT_FALSE(stream_->link()->SysReqFlag());
    EXPECT_TRUE(locked());
    EXPECT_TRUE(document_.records.empty()) << "neither key sends a 3270 record";
}

// ALTCURSOR turns the block cursor into an underline and back; the stored style stays a block.
TEST_F(HostStreamTest, AlternateCursorKeyChangesTheCursorShape) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    Feed(Record({}, kNameScreen));
    const int cell_height = stream_->display()->cell_height();
    ASSERT_GT(cell_height, 2);
    EXPECT_EQ(widget_.caret.Height(), cell_height);
    const PixelRect block = widget_.caret;
    Key(0x81);  // ALTCURSOR
    EXPECT_LT(widget_.caret.Height(), cell_height);
    EXPECT_EQ(widget_.caret.bottom, block.bottom) << "the underline lies at the foot of the cell";
    EXPECT_EQ(stream_->display()->options().cursor_style, 0);
    Key(0x81);
    EXPECT_EQ(widget_.caret.Height(), cell_height);
}

// A host that ends the session in 3270 mode, then a new connection that starts as a line session
// until the host asks for the terminal type: the 3270 engine answers the host again.
TEST_F(HostStreamTest, AfterAReconnectionThe3270EngineRepliesAgain) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    Feed(Record({}, kNameScreen));
    stream_->SetConnected(false);
    stream_->ResetAfterDisconnect();
    stream_->BeginConnection();
    stream_->SetConnected(true);
    ASSERT_TRUE(stream_->line_mode_selected());
    ASSERT_TRUE(stream_->CTextDispHost::SetTerminalType(21));
    Feed(Record({}, kNameScreen));
    Type("AB");
    Key(kEnterKey);
    ASSERT_EQ(document_.records.size(), 1u);
    EXPECT_EQ(document_.records[0].data, (Bytes{0x7D, 0x40, 0xC8, 0x11, 0x40, 0xC6, 0xC1, 0xC2}));
}

// A key that runs goes back to the live screen and drops the selection.
TEST_F(HostStreamTest, AKeyDropsTheSelection) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    Feed(Record({}, kNameScreen));
    CTextDispSelection& selection = stream_->display()->GetSelection();
    const int top = stream_->display()->page().top;
    selection.SetSelection({top, 1, 0}, {top, 4, 0});
    ASSERT_TRUE(selection.has_selection());
    Key(0x2C);  // RIGHT
    EXPECT_FALSE(selection.has_selection());
}

// A host that negotiates nothing (the link stays TN3270, no terminal type is asked for) is a line
// session: its text shows as it comes and what is typed goes out character by character. A host
// that asks for the terminal type gets the 3270 engine.
TEST_F(HostStreamTest, AHostThatNegotiatesNothingRunsALineSession) {
    stream_->SetLinkRecord(LinkMode::Tn3270, {});
    stream_->SetConnected(false);
    stream_->BeginConnection();
    ASSERT_TRUE(stream_->line_mode_selected());
    stream_->SetConnected(true);  // the connection notice may come after the refusal
    EXPECT_TRUE(stream_->line_mode_selected());
    Feed({'K', 'e', 'r', 'm', 'i', 't', '>', ' '});
    EXPECT_NE(Row(0).find("Kermit> "), std::string::npos) << Row(0);
    for (const char c : std::string("dir\r")) {
        CKey key;
        key.message = wm::Char;
        key.wParam = static_cast<unsigned char>(c);
        EXPECT_TRUE(stream_->ReceiveKey(&key));
    }
    Bytes sent;
    for (const auto& record : document_.records)
        sent.insert(sent.end(), record.data.begin(), record.data.end());
    for (const auto& bytes : document_.raw) sent.insert(sent.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(sent, (Bytes{'d', 'i', 'r', '\r', '\n'}));
    EXPECT_NE(Row(0).find("Kermit> dir"), std::string::npos) << "typed text is echoed locally: " << Row(0);

    // The next connection reaches a 3270 host, which asks for the terminal type first.
    stream_->SetConnected(false);
    stream_->BeginConnection();
    stream_->SetConnected(true);
    ASSERT_TRUE(stream_->CTextDispHost::SetTerminalType(21));
    Feed(Record({}, kNameScreen));
    EXPECT_EQ(Row(0).substr(0, 6), " NAME ");
}

}  // namespace
}  // namespace keswin::tn3270
