// The seeds of the modem's fuzz targets, replayed in every build.

#include <gtest/gtest.h>

#include "modem/modem_fuzz_entries.h"

namespace keswin::modem::fuzz {
namespace {

TEST(ModemFuzzSeeds, EveryPhoneBookSeedRunsClean) {
    EXPECT_GE(keswin::fuzzing::ReplaySeeds(KESWIN_FUZZ_CORPUS "/phone_book_fuzz", FeedPhoneBook), 2u);
}

TEST(ModemFuzzSeeds, EveryReceiverSeedRunsClean) {
    EXPECT_GE(keswin::fuzzing::ReplaySeeds(KESWIN_FUZZ_CORPUS "/modem_receiver_fuzz", FeedModemReceiver), 3u);
}

}  // namespace
}  // namespace keswin::modem::fuzz
