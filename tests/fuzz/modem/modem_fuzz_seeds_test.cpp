// The seeds of the modem's fuzz targets, replayed in every build.

#include "modem/modem_fuzz_entries.h"
#include "support/seed_replay_test.h"

KESWIN_SEED_REPLAY_TEST(PhoneBookFuzzSeeds, "phone_book_fuzz", keswin::modem::fuzz::FeedPhoneBook, 2)
KESWIN_SEED_REPLAY_TEST(ModemReceiverFuzzSeeds, "modem_receiver_fuzz", keswin::modem::fuzz::FeedModemReceiver,
                        3)
