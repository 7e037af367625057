/*
 * Passes the test personality's record, document, frame and view to the macro that defines a
 * personality module.
 */
#include "framework/session/personality_entry.h"
#include "test_personality/test_personality.h"

#include "test_personality/test_personality_record.inc"

KESWIN_DEFINE_PERSONALITY_MODULE(keswin::testing::kTestPersonality, keswin::testing::TestDocument,
                                 keswin::testing::TestFrame, keswin::testing::TestView)
