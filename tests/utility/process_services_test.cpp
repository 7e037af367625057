/*
 * Exercises services that keep process-wide state: a recycled packet list, waits that handle
 * messages, script abort handles and the user-interface language. Because that state outlives a
 * test, the packet tests compare counters with a value read earlier in the same test, and the
 * tests that flip a global switch or language set it back before they end. The waits are satisfied
 * from worker threads, so these tests also cover the hand-over between threads. The options test
 * works inside a temporary home, where the settings file is written and read back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "temp_home.h"
#include "utility/hose_packets.h"
#include "utility/languages.h"
#include "utility/options_profile.h"
#include "utility/pumping_wait.h"

namespace keswin {
namespace {

using namespace std::chrono_literals;

// After FreeHosePacket, p serves only as an address to compare with; its contents are read again
// through q, once the packet has been handed out anew.
TEST(HosePackets, ComeZeroedAndAreRecycled) {
    HosePacket* p = AllocHosePacket();
    p->length = 1024;
    p->data[100] = 0x55;
    p->end_of_record = 1;
    FreeHosePacket(p);
    // Read after the first packet exists and has been freed, so the count must stay the same if
    // the next allocation reuses it. Freeing null must not change it either.
    const std::size_t made = HosePacketsMade();
    HosePacket* q = AllocHosePacket();
    EXPECT_EQ(q, p);  // the freed packet comes back first
    EXPECT_EQ(q->length, 0);
    EXPECT_EQ(q->data[100], 0);
    EXPECT_EQ(q->end_of_record, 0);
    EXPECT_EQ(q->link, nullptr);
    FreeHosePacket(q);
    FreeHosePacket(nullptr);
    EXPECT_EQ(HosePacketsMade(), made);
}

TEST(HosePackets, ManyThreadsShareTheFreeList) {
    const std::size_t in_use = HosePacketsInUse();
    {
        // The inner block matters: each jthread joins in its destructor, so every worker has
        // finished before the in-use count is read below.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([] {
                std::vector<HosePacket*> held;
                for (int round = 0; round < 200; ++round) {
                    // Each thread holds 16 packets before freeing them, so up to 4 * 16 = 64 are
                    // out at once, and 4 * 200 * 16 = 12800 allocations pass through the list in
                    // all.
                    for (int i = 0; i < 16; ++i) held.push_back(AllocHosePacket());
                    for (HosePacket* p : held) {
                        p->length = 7;
                        FreeHosePacket(p);
                    }
                    held.clear();
                }
            });
        }
    }
    EXPECT_EQ(HosePacketsInUse(), in_use);
}

/// Counts the messages a pumping wait lets through.
class Counter final : public MessageTarget {
public:
    std::intptr_t HandleMessage(Message&) override {
        ++handled;
        return 0;
    }
    int handled = 0;
};

TEST(PumpingWait, HandlesMessagesWhileItWaits) {
    MessageLoop loop;
    Counter counter;
    // Auto reset means that the wait which sees the event also clears it, which the IsSet check
    // below relies on.
    Event done(Event::Reset::Auto);
    Semaphore other(0, 10);
    const MessageId ping = RegisterMessage("KeswinTestPing");
    std::jthread worker([&] {
        for (int i = 0; i < 3; ++i) PostMessage(counter.Id(), Message{ping, 0, 0, nullptr});
        // The last message is posted before the event, so the wait has seen them all when it ends.
        SendMessage(counter.Id(), Message{ping, 0, 0, nullptr});
        done.Set();
    });
    // A wait answers with the index of the object that satisfied it. The semaphore starts at 0 and
    // stays there, so only the event at index 1 can end the first wait.
    Waitable* objects[] = {&other, &done};
    EXPECT_EQ(PumpingWait(objects, 10s), 1);
    // Three posted messages and one sent make 4.
    EXPECT_EQ(counter.handled, 4);
    EXPECT_FALSE(done.IsSet());  // taken by the wait

    // The event was consumed and the semaphore is still at 0, so nothing can end this wait but its
    // 20 ms.
    EXPECT_EQ(PumpingWait(objects, 20ms), kWaitTimeout);
    std::stop_source stop;
    stop.request_stop();
    // With no timeout and nothing signalled, only the stop token can end this call; the stop was
    // requested beforehand, so it returns instead of blocking for good.
    EXPECT_EQ(PumpingWait(objects, std::nullopt, stop.get_token()), kWaitCancelled);
    other.Release();
    // The release leaves a count of 1, so even a zero timeout finds the object at index 0.
    EXPECT_EQ(WaitWithMessages(2, objects, 0, 0ms), 0);
}

TEST(PumpingWait, WorksWithoutAMessageLoopAndAnswersAbortHandles) {
    // Only the address of this variable is used: it is the key under which the abort handle is
    // kept.
    int owner = 0;
    auto abort = GetScriptAbortHandle(&owner);
    EXPECT_EQ(abort, GetAbortHandle(&owner));
    Waitable* objects[] = {abort.get()};
    EXPECT_EQ(PumpingWait(objects, 10ms), kWaitTimeout);
    std::jthread aborter([&] { AbortScript(&owner); });
    EXPECT_EQ(PumpingWait(objects, 10s), 0);
    // Joined before the reset, so that AbortScript has returned and cannot overlap with clearing
    // the handle.
    aborter.join();
    ResetScriptAbort(&owner);
    EXPECT_FALSE(abort->IsSet());
    ReleaseScriptAbortHandle(&owner);
    // The local variable still refers to the old handle, so a fresh handle for the same owner must
    // compare different.
    EXPECT_NE(GetScriptAbortHandle(&owner), abort);

    EXPECT_FALSE(IsScriptWaitSuppressed(0));
    // The switch is process-wide, so it is turned off again below; otherwise later waits in this
    // program would be refused too.
    SuppressScriptWaits(true);
    EXPECT_TRUE(IsWaitRefused(0));
    SuppressScriptWaits(false);
}

TEST(Options, LanguagesAndOptionsLiveInTheOptionsFile) {
    testing::TempHome home;
    EXPECT_EQ(GetUILanguage(), kLanguageEnglish);
    SetUILanguage(kLanguageGerman);  // a session's language: current, not kept
    EXPECT_EQ(GetUILanguage(), kLanguageGerman);
    // The empty default comes back, which shows that setting the language wrote nothing to the
    // file.
    EXPECT_EQ(GetPrivateProfileString("International", "UILanguage", "", home.Path() / "Options"), "");
    StoreUILanguage(kLanguageFrench);
    EXPECT_EQ(GetUILanguage(), kLanguageFrench);
    EXPECT_EQ(GetPrivateProfileString("International", "UILanguage", "", home.Path() / "Options"), "0x040C");
    {
        LanguageScope dialog(kLanguageGerman, "Personality\\Brantix");
        EXPECT_EQ(GetDialogLanguage(), kLanguageGerman);
        {
            // A nested scope without a key answers with an empty key, not with that of the scope
            // around it. When it ends, the outer key is back.
            LanguageScope page(kLanguageSpanish);
            EXPECT_EQ(GetPageLanguage(), kLanguageSpanish);
            EXPECT_EQ(GetPageResourceKey(), "");
        }
        EXPECT_EQ(GetPageResourceKey(), "Personality\\Brantix");
        EXPECT_EQ(GetSessionLanguage(), kLanguageGerman);
    }
    // Leaving the outer scope uncovers the stored French again, not the English the test began
    // with.
    EXPECT_EQ(GetSessionLanguage(), kLanguageFrench);
    SetUILanguage(kLanguageEnglish);

    WritePrivateProfileString("Shutdown", "Connected Warning", "0", home.Path() / "Options");
    ASSERT_TRUE(OpenOptionsProfile("Options"));
    // The file's 0 wins over the default of 1, while the missing entry below gives its default of
    // 2.
    EXPECT_EQ(GetOptionsInt("Shutdown", "Connected Warning", 1), 0);
    EXPECT_EQ(GetOptionsInt("Shutdown", "Close Options", 2), 2);
    CloseOptionsProfile();
    EXPECT_EQ(ParseLanguageId("0x0407"), kLanguageGerman);
    EXPECT_EQ(ParseLanguageId("EN"), 0);
}

}  // namespace
}  // namespace keswin
