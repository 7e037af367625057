// The capture and paste engine and the data trace on a real data hose: what a capture writes,
// what a paste hands to the session or the host, the kept settings, and the trace file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include "components/capture/text_lines.h"
#include "components/trace/trace_writer.h"
#include "interfaces/data_trace.h"
#include "interfaces/text_transfer.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "stub_host.h"
#include "temp_home.h"
#include "utility/hose_packets.h"

namespace keswin::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

template <class F>
bool Eventually(F condition) {
    for (int i = 0; i < 5000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

/// The session's end of a hose: keeps what arrives.
class Collector final : public CHoseSink {
public:
    explicit Collector(ELOOB* end) : end_(end) {}
    void OnDataAvailable(bool, std::stop_token) override {
        HosePacket* p = nullptr;
        while (end_->GetBuffer(&p) == kHoseOk && p) {
            std::lock_guard lock(mutex_);
            bytes_.append(reinterpret_cast<const char*>(p->data), static_cast<std::size_t>(p->length));
            FreeHosePacket(p);
        }
    }
    std::string Bytes() {
        std::lock_guard lock(mutex_);
        return bytes_;
    }

private:
    ELOOB* end_;
    std::mutex mutex_;
    std::string bytes_;
};

/// A hose from a producer (the method's side) to a collecting session end.
struct TestHose {
    ComPtr<HOSEOB> hose;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    std::unique_ptr<Collector> collector;

    void Make() {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid()), S_OK);
        factory->CreateInstance(nullptr, HOSEOB::kIid, hose.PutVoid());
        factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid());
        factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid());
        ASSERT_TRUE(hose && producer && consumer);
        consumer->Init(0);
        collector = std::make_unique<Collector>(consumer.Get());
        consumer->SetSink(collector.get());
        ASSERT_EQ(hose->Init(16), kHoseOk);
        ASSERT_EQ(hose->Connect(producer.Get(), consumer.Get()), kHoseOk);
    }
    void Put(std::string_view bytes) {
        HosePacket* p = AllocHosePacket();
        std::memcpy(p->data, bytes.data(), bytes.size());
        p->length = static_cast<std::int32_t>(bytes.size());
        ASSERT_EQ(producer->PutBuffer(p), kHoseOk);
    }
    ~TestHose() {
        if (hose) hose->Stop();
    }
};

std::string ReadAll(const fs::path& path) {
    return files::ReadFile(path).value_or("<missing>");
}

/// Types what the engine pastes, as a text-display document does.
class Typist final : public CEventHandler {
public:
    Typist(IEventManager* events, bool types) : events_(events), types_(types) {
        events_->AddHandler(&event_, kPasteTextEvent, 0, this);
    }
    ~Typist() override { events_->RemoveHandler(event_, this); }
    int Dispatch(EVENT_RECORD* record) override {
        auto* request = reinterpret_cast<PasteTextRequest*>(static_cast<EventBlock*>(record->param)->arg);
        typed.emplace_back(request->text, static_cast<std::size_t>(request->length));
        request->typed = types_;
        return 1;
    }
    std::vector<std::string> typed;

private:
    ComPtr<IEventManager> events_;
    EventHandle event_ = 0;
    bool types_;
};

class TextTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        for (const char* module : {"hose", "Wendle", "TextTransfer", "Trace"})
            ASSERT_EQ(RegisterBuiltModule(module), S_OK) << module;
        events_ = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events_);
        engine_ = NewEngine();
        ASSERT_TRUE(engine_);
        from_host_.Make();
        to_host_.Make();
    }
    void TearDown() override {
        engine_ = nullptr;
        Registry::ResetForTesting();
    }
    ComPtr<ITextTransferEngine> NewEngine() {
        auto engine = CreateInstance<ITextTransferEngine>(CLSID_TextTransferEngine);
        if (engine) engine->Initialize(events_.Get());
        return engine;
    }
    fs::path Write(const std::string& name, std::string_view bytes) {
        const fs::path path = home_.Path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempHome home_;
    ComPtr<IEventManager> events_;
    ComPtr<ITextTransferEngine> engine_;
    TestHose from_host_, to_host_;
};

TEST(TextLinesTest, CaptureTextAndPasteLinesFollowTheEndOfLineChoice) {
    using textxr::CaptureTextFilter;
    struct CaptureCase {
        int end_of_line;
        std::vector<std::string> buffers;
        std::string expected;
    };
    const std::string bytes = std::string("a\x01\tb\r") + "\n" + "c\nd\x7F\r";
    for (const CaptureCase& c :
         {CaptureCase{0, {bytes}, "a\tb\r\nc\nd\r"}, CaptureCase{1, {bytes}, "a\tb\rc\rd\r"},
          CaptureCase{2, {"a\r", "\nb"}, "a\r\nb"}, CaptureCase{3, {bytes}, "a\tb\nc\nd\n"},
          CaptureCase{4, {"x\n\n"}, "x\r\n\r\n"}}) {
        CaptureTextFilter filter(c.end_of_line);
        std::string out;
        for (const std::string& b : c.buffers)
            out += filter.Filter({reinterpret_cast<const std::uint8_t*>(b.data()), b.size()});
        EXPECT_EQ(out, c.expected) << c.end_of_line;
    }
    using textxr::PrepareTextForPaste;
    EXPECT_EQ(PrepareTextForPaste("a\r\nb\nc", 0, ""), "a\r\nb\nc");
    EXPECT_EQ(PrepareTextForPaste("a\r\n\nc\n", 1, ""), "a\r\rc\r");
    EXPECT_EQ(PrepareTextForPaste("a\r\n\r\nc", 2, "<blank>"), "a\r\n<blank>\r\nc");
    EXPECT_EQ(PrepareTextForPaste("a\n\n", 3, " "), "a\n \n");
    EXPECT_EQ(textxr::SplitFileList("/a|/b c||/d|"), (std::vector<std::string>{"/a", "/b c", "/d"}));
}

TEST_F(TextTransferTest, RawCaptureHoldsTheHostBytesAndPassesThemOn) {
    const std::string host = std::string("\xF5\xC3\x11\x40\x40\x1D\xF0", 7) + std::string(1500, '\xC1');
    TextTransferSettings settings;
    settings.capture_path = (home_.Path() / "logon.CAP").string();
    settings.include_screen = true;  // no screen text in a file that replays
    settings.initial_text = "SCREEN";
    ASSERT_EQ(engine_->Attach(kTextxrCapture, from_host_.hose.Get()), 0);
    ASSERT_EQ(engine_->StartCapture(&settings), 0);
    EXPECT_EQ(engine_->GetState(), kTextxrCapturing);
    from_host_.Put(host.substr(0, 1000));
    from_host_.Put(host.substr(1000));
    ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == host.size(); }));
    EXPECT_EQ(from_host_.collector->Bytes(), host);
    ASSERT_EQ(engine_->Stop(), 0);
    EXPECT_EQ(engine_->GetState(), kTextxrIdle);
    EXPECT_EQ(ReadAll(settings.capture_path), host);
    // After the stop the stage is out of the hose and data flows on without it.
    from_host_.Put("more");
    ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == host.size() + 4; }));
    EXPECT_EQ(ReadAll(settings.capture_path), host);
}

TEST_F(TextTransferTest, TextCaptureStartsWithTheScreenAndKeepsOnlyCharacters) {
    TextTransferSettings settings;
    settings.capture_path = (home_.Path() / "log.TXT").string();
    settings.include_screen = true;
    settings.initial_text = "SCREEN";
    settings.capture_end_of_line = 1;  // CR
    ASSERT_EQ(engine_->Attach(kTextxrCapture, from_host_.hose.Get()), 0);
    ASSERT_EQ(engine_->StartCapture(&settings), 0);
    from_host_.Put(
        "A\x01"
        "B\r\n"
        "C\n");
    ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == 7; }));
    // Without a program the text is written on the hose's thread: wait for it.
    ASSERT_TRUE(Eventually([&] { return ReadAll(settings.capture_path).size() == 12; }));
    engine_->Stop();
    EXPECT_EQ(ReadAll(settings.capture_path), "SCREEN\rAB\rC\r");
}

TEST_F(TextTransferTest, ExistingCaptureFileIsReplacedOrAppendedToByItsHandling) {
    struct Case {
        int handling;
        std::string expected;
    };
    // Without a program to ask, "ask" keeps the file and adds to it.
    for (const Case& c : {Case{0, "new"}, Case{1, "oldnew"}, Case{2, "oldnew"}}) {
        const fs::path path = Write("c" + std::to_string(c.handling) + ".CAP", "old");
        TextTransferSettings settings;
        settings.capture_path = path.string();
        settings.file_handling = c.handling;
        ASSERT_EQ(engine_->Attach(kTextxrCapture, from_host_.hose.Get()), 0);
        ASSERT_EQ(engine_->StartCapture(&settings), 0);
        const std::size_t before = from_host_.collector->Bytes().size();
        from_host_.Put("new");
        ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == before + 3; }));
        engine_->Stop();
        EXPECT_EQ(ReadAll(path), c.expected) << c.handling;
    }
    // A file that cannot be written starts no capture.
    TextTransferSettings bad;
    bad.capture_path = (home_.Path() / "no-such-folder" / "x.CAP").string();
    ASSERT_EQ(engine_->Attach(kTextxrCapture, from_host_.hose.Get()), 0);
    EXPECT_NE(engine_->StartCapture(&bad), 0);
    EXPECT_EQ(engine_->GetState(), kTextxrIdle);
    engine_->Stop();
}

/// A program that answers the engine's questions from a list and keeps them.
class AnsweringHost final : public StubHostApplication {
public:
    int ShowMessage(TargetId, std::string_view text, std::string_view, unsigned) override {
        asked.emplace_back(text);
        return answer;
    }
    std::vector<std::string> asked;
    int answer = mb::IdNo;
};

TEST_F(TextTransferTest, TheQuestionForAnExistingFileNamesItAndItsAnswerDecides) {
    AnsweringHost host;
    struct Case {
        int answer;
        bool started;
        std::string expected;
    };
    for (const Case& c :
         {Case{mb::IdYes, true, "oldnew"}, Case{mb::IdNo, true, "new"}, Case{mb::IdCancel, false, "old"}}) {
        const fs::path path = Write("caf\xc3\xa9.CAP", "old");
        TextTransferSettings settings;
        settings.capture_path = path.string();
        settings.file_handling = 2;
        host.answer = c.answer;
        host.asked.clear();
        ASSERT_EQ(engine_->Attach(kTextxrCapture, from_host_.hose.Get()), 0);
        EXPECT_EQ(engine_->StartCapture(&settings) == 0, c.started);
        ASSERT_EQ(host.asked.size(), 1u);
        // The path as it is on the disk, in the text that the program shows.
        EXPECT_NE(host.asked[0].find("The file " + path.string() + " already exists."), std::string::npos)
            << host.asked[0];
        if (c.started) {
            const std::size_t before = from_host_.collector->Bytes().size();
            from_host_.Put("new");
            ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == before + 3; }));
        }
        engine_->Stop();
        EXPECT_EQ(ReadAll(path), c.expected) << c.answer;
    }
}

TEST_F(TextTransferTest, PastedFilesAreTypedOnceEachAndUntypedTextGoesToTheHost) {
    const fs::path one = Write("one.txt", "LOGON\r\nUSER\n");
    const fs::path two = Write("two.txt", "SECOND");
    {
        Typist typist(events_.Get(), true);
        TextTransferSettings settings;
        settings.paste_end_of_line = 1;  // CR
        settings.paste_file_list = one.string() + "|" + two.string() + "|";
        ASSERT_EQ(engine_->Attach(kTextxrPaste, to_host_.hose.Get()), 0);
        EXPECT_EQ(engine_->StartPaste(&settings, {}), 0);
        EXPECT_EQ(typist.typed, (std::vector<std::string>{"LOGON\rUSER\r", "SECOND"}));
        EXPECT_EQ(engine_->GetState(), kTextxrIdle);
        // A file that has gone stops the paste with a failure.
        settings.paste_file_list = (home_.Path() / "gone.txt").string() + "|" + two.string() + "|";
        ASSERT_EQ(engine_->Attach(kTextxrPaste, to_host_.hose.Get()), 0);
        EXPECT_NE(engine_->StartPaste(&settings, {}), 0);
        EXPECT_EQ(typist.typed.size(), 2u);
    }
    // A session that types nothing: the text goes into the outgoing hose.
    Typist refuses(events_.Get(), false);
    TextTransferSettings settings;
    ASSERT_EQ(engine_->Attach(kTextxrPaste, to_host_.hose.Get()), 0);
    EXPECT_EQ(engine_->StartPaste(&settings, "raw text"), 0);
    ASSERT_TRUE(Eventually([&] { return to_host_.collector->Bytes() == "raw text"; }));
}

TEST_F(TextTransferTest, SettingsEventsKeepTheUsersChoicesAcrossEngines) {
    TextTransferSettings set;
    set.default_capture_name = "Daily";
    set.file_handling = 0;
    set.capture_type = 1;
    set.capture_end_of_line = 3;
    set.paste_end_of_line = 2;
    set.blank_line_text = "-";
    set.capture_path = "/somewhere/else.cap";
    EventHandle handle = 0;
    ASSERT_EQ(events_->GetEvent(&handle, "CommSetTextxrConfig"), kEventOk);
    EventBlock block{0, reinterpret_cast<std::intptr_t>(&set), 0};
    events_->Fire(handle, 0, &block);
    // Another session's engine reads them from the user's settings.
    engine_ = nullptr;
    ComPtr<IEventManager> other_events = CreateInstance<IEventManager>(CLSID_EventManager);
    auto other = CreateInstance<ITextTransferEngine>(CLSID_TextTransferEngine);
    ASSERT_TRUE(other);
    other->Initialize(other_events.Get());
    TextTransferSettings got;
    got.capture_path = "kept";
    ASSERT_EQ(other_events->GetEvent(&handle, "CommGetTextxrConfig"), kEventOk);
    EventBlock get{0, reinterpret_cast<std::intptr_t>(&got), 0};
    other_events->Fire(handle, 0, &get);
    EXPECT_EQ(got.default_capture_name, "Daily");
    EXPECT_EQ(got.file_handling, 0);
    EXPECT_EQ(got.capture_type, 1);
    EXPECT_EQ(got.capture_end_of_line, 3);
    EXPECT_EQ(got.paste_end_of_line, 2);
    EXPECT_EQ(got.blank_line_text, "-");
    EXPECT_EQ(got.capture_path, "kept");  // what the session chose stays its own
}

TEST_F(TextTransferTest, TraceRecordsBothDirectionsInAFileOnlyTheUserCanRead) {
    auto trace = CreateInstance<IDataTrace>(CLSID_DataTrace);
    ASSERT_TRUE(trace);
    ASSERT_EQ(trace->Init(events_.Get()), 0);
    ASSERT_EQ(trace->Start(0, to_host_.hose.Get(), from_host_.hose.Get()), 0);
    to_host_.Put("USER1");
    from_host_.Put(std::string("\xF5\xC3", 2));
    ASSERT_TRUE(Eventually([&] { return to_host_.collector->Bytes() == "USER1"; }));
    ASSERT_TRUE(Eventually([&] { return from_host_.collector->Bytes().size() == 2; }));
    ASSERT_EQ(trace->Stop(0), 0);
    std::vector<fs::path> traces;
    for (const auto& entry : fs::directory_iterator(files::UserDataDir() / "trace"))
        traces.push_back(entry.path());
    ASSERT_EQ(traces.size(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(traces[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string text = ReadAll(traces[0]);
    EXPECT_NE(text.find("to host, 5 bytes\n-> 0000  55 53 45 52 31"), std::string::npos) << text;
    EXPECT_NE(text.find("from host, 2 bytes\n<- 0000  F5 C3"), std::string::npos) << text;
    EXPECT_EQ(trace::TraceWriter::FormatBlock(trace::TraceWriter::Direction::ToHost,
                                              {reinterpret_cast<const std::uint8_t*>("AB\x01"), 3}),
              "-> 0000  41 42 01" + std::string(13 * 3, ' ') + "  AB.\n");
}

}  // namespace
}  // namespace keswin::testing
