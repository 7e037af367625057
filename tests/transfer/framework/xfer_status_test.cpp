/*
 * Checks what the progress display shows and reports, without a real window: an installed factory
 * gives CXferStatus a FakeView that keeps the last texts it received. Progress calls go in, the
 * texts are read back from the view, and notices come out as messages to the Session or calls on
 * the Callback. Messages and queued dialog work wait for the loop, so several checks depend on
 * whether it has run yet.
 */
#include "transfer/framework/xfer_status.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "interfaces/transfer_method.h"

namespace keswin::xfer {
namespace {

struct FakeView final : CXferProgressView {
    // The view adds itself to the fixture's list and its destructor takes it out again, so an
    // empty list proves that the dialog was destroyed and not just hidden.
    explicit FakeView(std::vector<FakeView*>& live) : live(live) { live.push_back(this); }
    ~FakeView() override { std::erase(live, this); }
    void Update(const XferProgressTexts& t) override {
        texts = t;
        ++updates;
    }
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() const override { return visible; }
    TargetId Window() const override { return 77; }
    std::vector<FakeView*>& live;
    XferProgressTexts texts;
    int updates = 0;
    bool visible = true;
};

struct Session final : MessageTarget {
    std::intptr_t HandleMessage(Message& m) override {
        if (m.id == kXferPercentMessage) percents.push_back(static_cast<int>(m.wparam));
        if (m.id == kXferProgressClosedMessage) ++closed;
        return 0;
    }
    std::vector<int> percents;
    int closed = 0;
};

struct Callback final : CXferStatusCallback {
    void OnUserAbort() override { ++aborts; }
    void OnProgressClosed() override { ++progress_closed; }
    int aborts = 0;
    int progress_closed = 0;
};

class XferStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setup is copied so that a test can press the abort button later through
        // last_setup.on_abort. The factory captures the fixture, so TearDown must remove it before
        // the fixture goes away.
        SetXferProgressFactory([this](const XferProgressSetup& setup) {
            last_setup = setup;
            return std::make_unique<FakeView>(live);
        });
    }
    void TearDown() override { SetXferProgressFactory({}); }
    FakeView* View() { return live.empty() ? nullptr : live.back(); }

    MessageLoop loop;
    Session session;
    Callback callback;
    std::vector<FakeView*> live;
    XferProgressSetup last_setup;
};

TEST_F(XferStatusTest, ThreeFilesShowFileNumbersAndTheBatchBar) {
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    status.BeginBatch(3, 300);
    status.OpenDialog(true, 0, true);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->texts.activity, "Waiting...");
    status.NewFile("/d/A.TXT", 100, 1);
    status.Progress(100, 0, 0);
    status.NewFile("/d/B.TXT", 100, 2);
    EXPECT_EQ(View()->texts.file_line, "Sending file 2 of 3");
    EXPECT_EQ(View()->texts.file_group, "Current File -  B.TXT");
    EXPECT_EQ(View()->texts.activity, "Sending...");
    // The batch count adds the finished file to the running one: 100 + 50 = 150 of 300, which is
    // 50 percent.
    status.Progress(50, 2, 1);
    EXPECT_EQ(View()->texts.current, "50 of 100 characters sent");
    EXPECT_EQ(View()->texts.batch, "150 of 300 characters sent");
    EXPECT_EQ(View()->texts.batch_percent, 50);
    EXPECT_EQ(View()->texts.file_percent, 50);
    EXPECT_EQ(View()->texts.retries, "2 total retries, 1 consecutive");
    // The same count again changes nothing.
    const int updates = View()->updates;
    // Only the byte count decides: the retry numbers differ here, yet the view is not updated.
    status.Progress(50, 3, 3);
    EXPECT_EQ(View()->updates, updates);
    loop.ProcessPending();
    // These are percentages of the batch, not of the file: 100 of 300 gives 33 and 150 of 300
    // gives 50.
    EXPECT_EQ(session.percents, (std::vector<int>{33, 50}));
    status.CloseDialog(false);
    EXPECT_EQ(View(), nullptr);
    loop.ProcessPending();
    EXPECT_EQ(session.closed, 1);
}

TEST_F(XferStatusTest, ReceiveWithoutSizesCountsCharacters) {
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    // With a total of 0 there is nothing to compare against, so the texts leave out the "of" part
    // and the percentage stays 0.
    status.BeginBatch(1, 0);
    status.OpenDialog(false, 0, true);
    status.NewFile("HOST.FILE", 0, 1);
    status.Progress(4096, 0, 0);
    EXPECT_EQ(View()->texts.current, "4096 characters received");
    EXPECT_EQ(View()->texts.batch, "4096 characters received");
    EXPECT_EQ(View()->texts.file_line, "Receiving file 1 of 1");
    EXPECT_EQ(View()->texts.file_percent, 0);
}

TEST_F(XferStatusTest, LargeFilesKeepTheirPercentages) {
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    constexpr std::int64_t kSize = 6'000'000'000;  // beyond 32 bits, and bytes x 100 beyond 2^31
    status.BeginBatch(1, kSize);
    status.OpenDialog(true, 0, true);
    status.NewFile("big.bin", kSize, 1);
    // 1,500,000,000 x 100 is 150,000,000,000, which needs 64-bit arithmetic before the division by
    // 6,000,000,000 gives 25.
    status.Progress(kSize / 4, 0, 0);
    EXPECT_EQ(View()->texts.file_percent, 25);
    EXPECT_EQ(View()->texts.current, "1500000000 of 6000000000 characters sent");
}

TEST_F(XferStatusTest, CloseFromAnotherThreadFollowsAQueuedOpen) {
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    std::thread worker([&] {
        status.BeginBatch(1, 10);
        status.OpenDialog(true, 0, false);
        status.NewFile("x", 10, 1);
        status.Progress(10, 0, 0);
        status.CloseDialog(true);
    });
    // The join comes before the loop runs, so a call in the worker that waited for this thread
    // would hang the test here.
    worker.join();
    // Nothing ran yet: open, update and close wait in the queue in that order.
    EXPECT_EQ(View(), nullptr);
    loop.ProcessPending();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(live.empty());
    // The 800 ms timer reports the closed dialog.
    loop.RunUntil([&] { return callback.progress_closed == 1; }, std::chrono::seconds(5));
    EXPECT_EQ(callback.progress_closed, 1);
    EXPECT_EQ(session.closed, 1);
}

TEST_F(XferStatusTest, ReportsFromAnotherThreadRepaintAFewTimesAndEndWithTheLastCount) {
    // A stop-and-wait transfer reports every packet: the dialog shows a few of the counts while
    // they come, and the last one once they stop.
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    status.BeginBatch(1, 100000);
    status.OpenDialog(true, 0, false);
    status.NewFile("x", 100000, 1);
    loop.ProcessPending();
    ASSERT_NE(View(), nullptr);
    // Taken after the dialog is open, so updates made while opening do not count against the
    // limit.
    const int before = View()->updates;
    std::atomic<bool> done{false};
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] {
        for (int bytes = 1; bytes <= 100000; ++bytes) {
            status.Progress(bytes, 0, 0);
            // The 100 pauses of 2 ms stretch the run to at least 200 ms, so that several repaint
            // intervals pass.
            if (bytes % 1000 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        done = true;
    });
    loop.RunUntil([&] { return done.load(); }, std::chrono::seconds(20));
    worker.join();
    // The last count may still be waiting for its repaint when the worker ends, so the loop gets
    // up to 2 seconds more.
    loop.RunUntil([&] { return View()->texts.current.find("100000 of 100000") != std::string::npos; },
                  std::chrono::seconds(2));
    EXPECT_NE(View()->texts.current.find("100000 of 100000"), std::string::npos) << View()->texts.current;
    const auto took = std::chrono::steady_clock::now() - start;
    // The limit grows with the measured time, so a slow machine does not fail the test: 200 ms
    // allows 200 / 50 + 2 = 6 repaints.
    EXPECT_LE(View()->updates - before, took / std::chrono::milliseconds(50) + 2)
        << "at most one repaint in each 50 ms";
}

TEST_F(XferStatusTest, AbortButtonReachesTheMethodAndHideShows) {
    CXferStatus status(session.Id(), &callback, "TransferMethod\\Test");
    status.BeginBatch(1, 10);
    status.OpenDialog(false, 0, true);
    ASSERT_TRUE(last_setup.on_abort);
    last_setup.on_abort();
    EXPECT_EQ(callback.aborts, 1);
    // The argument asks for hiding, so true makes the view invisible and false brings it back.
    status.Show(true);
    EXPECT_FALSE(View()->visible);
    status.Show(false);
    EXPECT_TRUE(View()->visible);
    EXPECT_EQ(status.DialogWindow(), 77u);
}

}  // namespace
}  // namespace keswin::xfer
